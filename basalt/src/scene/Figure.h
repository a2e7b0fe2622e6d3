// Something drawn from one display list compiled once.
#pragma once

namespace basalt {

class Figure {
 public:
  virtual ~Figure() = default;
  virtual unsigned displayList() const { return list_; }
  // Compiles the display list.
  virtual void build() = 0;

 protected:
  unsigned list_ = 0;
};

}  // namespace basalt
