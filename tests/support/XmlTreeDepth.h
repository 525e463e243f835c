// How deep the elements of a parsed rapidxml tree nest, the outermost element
// counting 1: the truth the nesting scan is held against.
#pragma once

#include <rapidxml/rapidxml.hpp>

#include <algorithm>

inline int XmlTreeDepth(const rapidxml::xml_node<>* node)
{
    int deepest = 0;
    for (const rapidxml::xml_node<>* child = node->first_node(); child; child = child->next_sibling())
        if (child->type() == rapidxml::node_element)
            deepest = std::max(deepest, 1 + XmlTreeDepth(child));
    return deepest;
}
