/*
 * The item texts of the main window's choices and name boxes, built once at static initialisation:
 * the numbered lists come from one printf format over the indexes 0 to count-1, the channel list
 * from 1 to 16 plus a default entry, and the rest are fixed literals. Each list stays
 * untranslated, and TranslatedItems turns one into the array a control takes, looking each text up
 * as it goes.
 */
#include "ui/ChoiceItems.h"

#include <wx/intl.h>
#include <wx/string.h>

#include <cstdio>

namespace {

// Item i is `format` filled with i, so "Scene %03d" gives "Scene 000" for 0 and "Scene 127" for
// 127; a text longer than 31 characters is cut to fit the buffer.
ItemTexts Numbered(const char* format, int count)
{
    ItemTexts items;
    items.reserve(count);
    char text[32];
    for (int i = 0; i < count; ++i) {
        std::snprintf(text, sizeof text, format, i);
        items.emplace_back(text);
    }
    return items;
}

ItemTexts Channels()
{
    ItemTexts items;
    for (int channel = 1; channel <= 16; ++channel)
        items.push_back(std::to_string(channel));
    // Goes last, at index 16, after the sixteen channel numbers at indexes 0 to 15.
    items.emplace_back("Use Default");
    return items;
}

} // namespace

const ItemTexts SCENE_ITEMS = Numbered("Scene %03d", 128);
const ItemTexts MACRO_ITEMS = Numbered("Macro %d", 127);
const ItemTexts LIST_ITEMS = Numbered("List %d", 64);
const ItemTexts PANEL_ITEMS = Numbered("Panel %d", 64);
const ItemTexts CHANNEL_ITEMS = Channels();

const ItemTexts EXT_SWITCH_1_ITEMS = {"Scene/List/Panel Up", "Scene/List/Panel Down", "Mode Select",
                                      "Tap Tempo (High Accuracy)"};
const ItemTexts EXT_SWITCH_2_ITEMS = {"Scene/List/Panel Up", "Scene/List/Panel Down", "Mode Select",
                                      "Tap Tempo"};
const ItemTexts FAVORITE_TAP_ITEMS = {"Favorite", "Tap Tempo"};
const ItemTexts SCENE_MESSAGE_TYPE_ITEMS = {"Program Change", "Note ON", "Macro"};
// The trailing blank of "Radio " belongs to the item text.
const ItemTexts FOOTSWITCH_ACTION_ITEMS = {"Latching", "Momentary", "One Shot", "Radio "};
const ItemTexts FOOTSWITCH_STATE_ITEMS = {"OFF", "ON"};
const ItemTexts FOOTSWITCH_MESSAGE_TYPE_ITEMS = {"CC",    "PC",   "Note On",  "Macro",
                                                 "Start", "Stop", "Continue", "Song Position",
                                                 "Song Select"};

// The texts are read as UTF-8 before the lookup, and the order is kept, so an item's index still
// stands for its value.
wxArrayString TranslatedItems(const ItemTexts& texts)
{
    wxArrayString items;
    items.reserve(texts.size());
    for (const std::string& text : texts)
        items.push_back(wxGetTranslation(wxString::FromUTF8(text)));
    return items;
}
