// The item lists of the main window's choices and name boxes, as untranslated
// texts in index order: an item's index is the value it stands for.
#pragma once

#include <wx/arrstr.h>

#include <string>
#include <vector>

using ItemTexts = std::vector<std::string>;

extern const ItemTexts SCENE_ITEMS;   // "Scene 000" to "Scene 127"
extern const ItemTexts MACRO_ITEMS;   // "Macro 0" to "Macro 126"
extern const ItemTexts LIST_ITEMS;    // "List 0" to "List 63"
extern const ItemTexts PANEL_ITEMS;   // "Panel 0" to "Panel 63"
extern const ItemTexts CHANNEL_ITEMS; // "1" to "16", then "Use Default" (16)

extern const ItemTexts EXT_SWITCH_1_ITEMS;
extern const ItemTexts EXT_SWITCH_2_ITEMS;
extern const ItemTexts FAVORITE_TAP_ITEMS;
extern const ItemTexts SCENE_MESSAGE_TYPE_ITEMS;
extern const ItemTexts FOOTSWITCH_ACTION_ITEMS;
extern const ItemTexts FOOTSWITCH_STATE_ITEMS;
extern const ItemTexts FOOTSWITCH_MESSAGE_TYPE_ITEMS;

// The items as a control takes them, each through the translation lookup.
wxArrayString TranslatedItems(const ItemTexts& texts);
