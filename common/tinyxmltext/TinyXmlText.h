// Parses a whole file's text with TinyXML without the reader's pitfalls:
// its parser steps over a whole UTF-8 sequence at once (a file that ends
// inside one would be read past its end) and descends one call per nested
// element (a file of a few hundred thousand open tags overflows the stack).
#pragma once

#include <string>

class TiXmlDocument;

namespace tinyxmltext {

// Deeper nesting than this is refused before TinyXML sees the text.
constexpr int MAX_DEPTH = 256;

// Parses `text` (up to any NUL byte) into `doc`, white space kept as
// written unless `condenseWhiteSpace` (TinyXML's global switch, set for this
// and later parses). False when the text is nested too deeply or TinyXML
// reports an error; `why` then says what was wrong.
bool parse(TiXmlDocument& doc, const std::string& text, std::string* why = nullptr,
           bool condenseWhiteSpace = false);

}  // namespace tinyxmltext
