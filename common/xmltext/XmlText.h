// Hands XML text to TinyXML without letting it read past the text's end.
#pragma once

#include <string>

class TiXmlDocument;

namespace xmltext {

// Parses `text` into `doc` with TinyXML's default encoding; doc.Error() tells
// whether it parsed. TinyXML steps over a whole UTF-8 sequence at once, so a
// text that ends inside one would be read past its end: the text is cut at
// its first zero byte (where TinyXML stops anyway) and zero bytes are
// appended. `condenseWhiteSpace` sets TinyXML's global white-space switch
// for this and later parses.
void parseTinyXml(TiXmlDocument& doc, const std::string& text, bool condenseWhiteSpace);

}  // namespace xmltext
