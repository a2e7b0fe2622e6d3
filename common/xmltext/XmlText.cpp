/*
 * Cuts the text at its first zero byte, pads it with sixteen zero bytes and lets TinyXML parse the
 * copy.
 */
#include "XmlText.h"

#include <tinyxml.h>

namespace xmltext {

void parseTinyXml(TiXmlDocument& doc, const std::string& text, bool condenseWhiteSpace) {
  TiXmlBase::SetCondenseWhiteSpace(condenseWhiteSpace);
  std::string buffer = text.substr(0, text.find('\0'));
  buffer.append(16, '\0');
  doc.Parse(buffer.c_str());
}

}  // namespace xmltext
