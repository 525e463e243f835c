#include "config/XmlNestingDepth.h"

#include <algorithm>
#include <cstddef>

namespace {

// Walks the text the way rapidxml's parser does with flags 0 (parse_node,
// parse_element, parse_node_contents and the skip functions), keeping a count
// of open elements instead of recursing. Wherever the parser would throw, the
// walk stops: the parser gets no further either. The position never passes
// the end of the text.
class NestingScan {
public:
    explicit NestingScan(std::string_view text)
        : m_text(text.substr(0, text.find('\0')))
    {
    }

    int Run()
    {
        if (StartsWith("\xEF\xBB\xBF")) // the parser skips a UTF-8 signature
            m_position = 3;
        for (;;) {
            SkipWhile(IsSpace);
            const char c = At(0);
            if (c == '\0')
                return m_deepest; // the end of the document, or an unclosed element
            if (c != '<') {
                if (m_open == 0)
                    return m_deepest; // "expected <"
                SkipWhile([](char d) { return d != '<'; }); // element text
                continue;
            }
            if (m_open > 0 && At(1) == '/') {
                if (!CloseElement())
                    return m_deepest;
                continue;
            }
            ++m_position; // '<'
            if (!Node())
                return m_deepest;
        }
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    static bool IsNameChar(char c) { return c != '\0' && !IsSpace(c) && c != '/' && c != '>' && c != '?'; }
    static bool IsAttributeNameChar(char c)
    {
        return IsNameChar(c) && c != '<' && c != '=' && c != '!';
    }

    char At(std::size_t offset) const
    {
        const std::size_t i = m_position + offset;
        return i < m_text.size() ? m_text[i] : '\0';
    }

    bool StartsWith(std::string_view prefix) const
    {
        return m_text.size() - m_position >= prefix.size() && m_text.substr(m_position, prefix.size()) == prefix;
    }

    template <class Predicate>
    void SkipWhile(Predicate keep)
    {
        while (m_position < m_text.size() && keep(m_text[m_position]))
            ++m_position;
    }

    // Past the next `terminator`; false when the text ends first.
    bool SkipPast(std::string_view terminator)
    {
        const std::size_t found = m_text.find(terminator, m_position);
        if (found == std::string_view::npos)
            return false;
        m_position = found + terminator.size();
        return true;
    }

    // At "</": the name is not compared with the open element's.
    bool CloseElement()
    {
        m_position += 2;
        SkipWhile(IsNameChar);
        SkipWhile(IsSpace);
        if (At(0) != '>')
            return false;
        ++m_position;
        --m_open;
        return true;
    }

    // Just after a '<' that opens no end tag. Each search starts where the
    // parser's does, behind the opening characters.
    bool Node()
    {
        if (At(0) == '?') { // declaration or processing instruction, skipped alike
            ++m_position;
            return SkipPast("?>");
        }
        if (At(0) == '!') {
            if (StartsWith("!--")) {
                m_position += 3;
                return SkipPast("-->");
            }
            if (StartsWith("![CDATA[")) {
                m_position += 8;
                return SkipPast("]]>");
            }
            if (StartsWith("!DOCTYPE") && IsSpace(At(8))) {
                m_position += 9;
                return DocumentType();
            }
            ++m_position;
            return SkipPast(">");
        }
        return Element();
    }

    // The rest of a document type, with the parser's naive bracket counting.
    bool DocumentType()
    {
        for (;;) {
            const char c = At(0);
            if (c == '\0')
                return false;
            ++m_position;
            if (c == '>')
                return true;
            if (c == '[') {
                for (int brackets = 1; brackets > 0; ++m_position) {
                    const char d = At(0);
                    if (d == '\0')
                        return false;
                    if (d == '[')
                        ++brackets;
                    else if (d == ']')
                        --brackets;
                }
            }
        }
    }

    bool Element()
    {
        m_deepest = std::max(m_deepest, m_open + 1);
        const std::size_t nameStart = m_position;
        SkipWhile(IsNameChar);
        if (m_position == nameStart)
            return false;
        SkipWhile(IsSpace);
        while (IsAttributeNameChar(At(0))) {
            SkipWhile(IsAttributeNameChar);
            SkipWhile(IsSpace);
            if (At(0) != '=')
                return false;
            ++m_position;
            SkipWhile(IsSpace);
            const char quote = At(0);
            if (quote != '\'' && quote != '"')
                return false;
            ++m_position;
            SkipWhile([quote](char c) { return c != quote; });
            if (At(0) != quote)
                return false;
            ++m_position;
            SkipWhile(IsSpace);
        }
        if (At(0) == '>') {
            ++m_position;
            ++m_open;
            return true;
        }
        if (At(0) == '/' && At(1) == '>') {
            m_position += 2;
            return true;
        }
        return false;
    }

    std::string_view m_text;
    std::size_t m_position = 0;
    int m_open = 0;
    int m_deepest = 0;
};

} // namespace

int XmlNestingDepth(std::string_view text)
{
    return NestingScan(text).Run();
}
