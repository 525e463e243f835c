// The nesting scan must see every level the parser would recurse into, and
// nothing that the parser skips.
#include "config/XmlNestingDepth.h"
#include "support/XmlTreeDepth.h"

#include <gtest/gtest.h>

#include <rapidxml/rapidxml.hpp>

#include <string>

namespace {

TEST(XmlNestingDepth, CountsWhatTheParserRecursesInto)
{
    const struct {
        std::string text;
        int depth;
    } cases[] = {
        {"", 0},
        {"just text", 0},
        {"<a/>", 1},
        {"\xEF\xBB\xBF<a><b/></a>", 2},
        {"<a></a>", 1},
        {"<a><b/></a>", 2},
        {"<a>x > y<b>1</b><c><d/></c></a>", 3},
        {"<a></a><b><c/></b>", 2},
        {"<a>\n\t<b >\n</b\t>\n</a >", 2},
        {"<a><!-- <b><c> --></a>", 1},
        {"<a><!--><b/>--></a>", 1},
        {"<a><![CDATA[<b><c>]]></a>", 1},
        {"<?pi <b><c> ?><a/>", 1},
        {"<?xml version=\"1.0\"?><a><b/></a>", 2},
        {"<?><b/>?><a/>", 1},
        {"<!DOCTYPE a [<!ELEMENT a ANY><!ATTLIST a x CDATA '[]'>]><a><b/></a>", 2},
        {"<!other x><a><b/></a>", 2},
        {"<!other <b> ><a/>", 0},          // the parser fails after the first '>'
        {"<a x='/>' y=\"</a>\"><b/></a>", 2},
        {"<a x = '<b>' ><c/></a>", 2},
        {"<a\"b><c/></a\"b>", 2},         // a quote may stand in an element name
        {"<a><b><c>", 3},                  // unclosed: the parser gets this deep, then fails
        {"<a></b></c><d><e/></d>", 1},     // the parser fails at the second end tag
        {"<a><b x=1><c><d></d></c></b></a>", 2}, // and here at the attribute
        {std::string("<a>\0<b><c>", 10), 1}, // the parser stops at a NUL
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(XmlNestingDepth(c.text), c.depth);

        // For every text the parser takes, the scan is the depth of its tree.
        std::string buffer = c.text;
        rapidxml::xml_document<> document;
        try {
            document.parse<0>(&buffer[0]);
        } catch (const rapidxml::parse_error&) {
            continue;
        }
        EXPECT_EQ(XmlNestingDepth(c.text), XmlTreeDepth(&document));
    }
}

TEST(XmlNestingDepth, FiftyThousandLevelsTakeNoStack)
{
    std::string text;
    for (int i = 0; i < 50000; ++i)
        text += "<a x=\"/>\">";
    EXPECT_EQ(XmlNestingDepth(text), 50000);
}

} // namespace
