// How deep the elements of a text nest, found without building anything.
// rapidxml recurses once per level of elements, so a file of a few tens of
// thousands of nested elements overflows the stack before it can report an
// error; this scan lets a reader refuse such a text before parsing it.
#pragma once

#include <string_view>

// The deepest nesting of elements that rapidxml reaches when it parses `text`
// with the default flags (0), the outermost element counting 1: exactly the
// depth of the tree for a text it accepts, and for a text it rejects no less
// than the depth it reaches before it gives up. Comments, CDATA sections,
// processing instructions, the document type and attribute values are skipped
// as the parser skips them, so markup inside them does not count. Like the
// parser, the scan ends at the first NUL.
int XmlNestingDepth(std::string_view text);
