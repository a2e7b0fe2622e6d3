#include <gtest/gtest.h>

#include <cmath>

#include "Esfera.h"

namespace garnet {
namespace {

// Every triangle faces outwards (back-face culling keeps the near half),
// none is degenerate, and the count is a GLU sphere's: two per cell but one
// per slice at each pole.
TEST(Esfera, TrianglesFaceOutwardsAndCoverTheSphere) {
  for (int n : {3, 8, 20}) {
    const MallaEsfera m = mallaEsfera(n, n);
    ASSERT_EQ(m.triangulos.size(), static_cast<std::size_t>(3 * 2 * n * (n - 1))) << n;
    double area = 0;
    for (std::size_t t = 0; t < m.triangulos.size(); t += 3) {
      const float* a = &m.puntos[3 * m.triangulos[t]];
      const float* b = &m.puntos[3 * m.triangulos[t + 1]];
      const float* c = &m.puntos[3 * m.triangulos[t + 2]];
      const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
      const float v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
      const float x[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                          u[0] * v[1] - u[1] * v[0]};
      const float len = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
      EXPECT_GT(len, 1e-6f) << n << " " << t;
      const float centro[3] = {a[0] + b[0] + c[0], a[1] + b[1] + c[1], a[2] + b[2] + c[2]};
      EXPECT_GT(x[0] * centro[0] + x[1] * centro[1] + x[2] * centro[2], 0.0f) << n << " " << t;
      area += len / 2;
    }
    // A fine one comes close to the sphere's 4 pi.
    if (n == 20) {
      EXPECT_NEAR(area, 4 * 3.14159265, 0.2);
    }
  }
  const MallaEsfera m = mallaEsfera(20, 20);
  for (std::size_t i = 0; i < m.puntos.size(); i += 3) {
    const float* p = &m.puntos[i];
    EXPECT_NEAR(p[0] * p[0] + p[1] * p[1] + p[2] * p[2], 1.0f, 1e-5);
  }
  EXPECT_TRUE(mallaEsfera(2, 20).triangulos.empty());
  EXPECT_TRUE(mallaEsfera(20, 1).triangulos.empty());
}

}  // namespace
}  // namespace garnet
