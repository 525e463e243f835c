// Where everything lives in the controller's 64 KB memory: the regions, the
// size of every record, the offset of every field and the values the fields
// hold. Every record starts on a 32-byte block boundary.
#pragma once

#include "device/Tramvel_USB.h"

#include <cstddef>
#include <cstdint>

constexpr std::size_t DEVICE_MEMORY_SIZE = 0x10000;

constexpr std::uint16_t SCENE_BASE = 0x0000;
constexpr int SCENE_COUNT = 128;
constexpr std::size_t SCENE_RECORD_SIZE = 64;
constexpr std::size_t SCENE_EDIT_SIZE = 48;

constexpr std::uint16_t LIST_BASE = 0x2000;
constexpr int LIST_COUNT = 64;
constexpr std::size_t LIST_RECORD_SIZE = 128;
constexpr std::size_t LIST_EDIT_SIZE = 126;

constexpr std::uint16_t PANEL_BASE = 0x4000;
constexpr int PANEL_COUNT = 64;
constexpr std::size_t PANEL_RECORD_SIZE = 128;
constexpr std::size_t PANEL_EDIT_SIZE = 108;

// 127 macros: the slot a 128th would take holds the global options.
constexpr std::uint16_t MACRO_BASE = 0x6000;
constexpr int MACRO_COUNT = 127;
constexpr std::size_t MACRO_RECORD_SIZE = 64;
constexpr std::size_t MACRO_EDIT_SIZE = 64;

constexpr std::uint16_t GLOBAL_OPTIONS_ADDRESS = 0x7FC0;
constexpr std::size_t GLOBAL_OPTIONS_SIZE = 32;
constexpr std::size_t GLOBAL_OPTIONS_EDIT_SIZE = 22;

constexpr std::size_t NAME_LENGTH = 32;
constexpr std::size_t MACRO_NAME_LENGTH = 10;
constexpr std::size_t FOOTSWITCH_NAME_LENGTH = 3;

constexpr std::size_t LIST_ENTRY_SLOTS = 90;
constexpr std::size_t MACRO_DATA_SIZE = 50;
// What the editing paths let a macro's messages take together; the record
// itself has room for MACRO_DATA_SIZE bytes.
constexpr std::size_t MACRO_DATA_LIMIT = 49;

constexpr int FOOTSWITCH_COUNT = 4;
constexpr std::size_t FOOTSWITCH_RECORD_SIZE = 14;

constexpr std::uint16_t SceneAddress(int scene)
{
    return static_cast<std::uint16_t>(SCENE_BASE + SCENE_RECORD_SIZE * scene);
}
constexpr std::uint16_t ListAddress(int list)
{
    return static_cast<std::uint16_t>(LIST_BASE + LIST_RECORD_SIZE * list);
}
constexpr std::uint16_t PanelAddress(int panel)
{
    return static_cast<std::uint16_t>(PANEL_BASE + PANEL_RECORD_SIZE * panel);
}
constexpr std::uint16_t MacroAddress(int macro)
{
    return static_cast<std::uint16_t>(MACRO_BASE + MACRO_RECORD_SIZE * macro);
}

// The controller stores whole 32-byte blocks, so a write of a record's held
// bytes covers its edit size rounded up to whole blocks.
constexpr std::size_t WriteSizeFor(std::size_t editSize)
{
    return (editSize + MEMORY_BLOCK_SIZE - 1) / MEMORY_BLOCK_SIZE * MEMORY_BLOCK_SIZE;
}

static_assert(MacroAddress(MACRO_COUNT - 1) + MACRO_RECORD_SIZE == GLOBAL_OPTIONS_ADDRESS,
              "the last macro ends where the global options begin");
static_assert(WriteSizeFor(SCENE_EDIT_SIZE) <= SCENE_RECORD_SIZE &&
                  WriteSizeFor(LIST_EDIT_SIZE) <= LIST_RECORD_SIZE &&
                  WriteSizeFor(PANEL_EDIT_SIZE) <= PANEL_RECORD_SIZE &&
                  WriteSizeFor(MACRO_EDIT_SIZE) <= MACRO_RECORD_SIZE &&
                  WriteSizeFor(GLOBAL_OPTIONS_EDIT_SIZE) <= GLOBAL_OPTIONS_SIZE,
              "every write stays inside its own record");

// Bytes 0-1 of scene, list, panel and macro records are carried through
// unchanged; byte 2 holds the record's own index.
constexpr std::size_t RECORD_INDEX_OFFSET = 2;

namespace GlobalOptionsOffset {
constexpr std::size_t MODE = 2;
constexpr std::size_t LAST_SCENE = 3;
constexpr std::size_t LAST_LIST = 4;
constexpr std::size_t LAST_PANEL = 6;
constexpr std::size_t MIDI_IN_CHANNEL = 7;  // signed
constexpr std::size_t MIDI_OUT_CHANNEL = 8; // signed
constexpr std::size_t FAVORITE_SCENE = 9;   // signed
constexpr std::size_t EXP_CAL_MIN = 10;     // uint16 LE
constexpr std::size_t EXP_CAL_MAX = 12;     // uint16 LE
constexpr std::size_t LARGE_DIGITS = 14;
constexpr std::size_t SCENE_NAMES_FROM_LINKBOX = 15;
constexpr std::size_t FAVORITE_TAP = 16; // signed
constexpr std::size_t TAP_CC_ENABLE = 17;
constexpr std::size_t TAP_CC = 18;
constexpr std::size_t EXT_SWITCH_1 = 19; // signed
constexpr std::size_t EXT_SWITCH_2 = 20; // signed
} // namespace GlobalOptionsOffset

namespace SceneOffset {
constexpr std::size_t INDEX = RECORD_INDEX_OFFSET;
constexpr std::size_t NAME = 3;
constexpr std::size_t EXP_CC = 35; // signed
constexpr std::size_t EXP_MIN = 36;
constexpr std::size_t EXP_MAX = 37;
constexpr std::size_t MESSAGE_TYPE = 38;
constexpr std::size_t MACRO_ID = 39;
constexpr std::size_t CLOCK_ENABLE = 40;
constexpr std::size_t MIDI_CHANNEL = 41; // signed
constexpr std::size_t TEMPO = 44;        // float32 LE
} // namespace SceneOffset

namespace ListOffset {
constexpr std::size_t INDEX = RECORD_INDEX_OFFSET;
constexpr std::size_t ENTRIES = 3;
constexpr std::size_t NAME = 93;
constexpr std::size_t COUNT = 125;
} // namespace ListOffset

// The panel's settings lie at other offsets than the scene's of the same name.
namespace PanelOffset {
constexpr std::size_t INDEX = RECORD_INDEX_OFFSET;
constexpr std::size_t NAME = 3;
constexpr std::size_t SETUP_ENABLE = 35;
constexpr std::size_t SETUP_MACRO_ID = 36;
constexpr std::size_t EXP_CC = 37;
constexpr std::size_t EXP_MIN = 38;
constexpr std::size_t EXP_MAX = 39;
constexpr std::size_t TAP_ENABLE = 40;
constexpr std::size_t CLOCK_ENABLE = 41;
constexpr std::size_t TEMPO = 44;        // float32 LE
constexpr std::size_t MIDI_CHANNEL = 48; // signed
constexpr std::size_t FOOTSWITCHES = 49; // FOOTSWITCH_COUNT records of 14 bytes
} // namespace PanelOffset

constexpr std::size_t FootswitchOffset(int number) // number 1-4
{
    return PanelOffset::FOOTSWITCHES + FOOTSWITCH_RECORD_SIZE * (number - 1);
}

// Within a footswitch record; the field order is not the order on screen.
namespace FootswitchField {
constexpr std::size_t NAME = 1;
constexpr std::size_t MESSAGE_TYPE = 4;
constexpr std::size_t MIDI_CHANNEL = 5;
constexpr std::size_t ON_DATA_0 = 6;
constexpr std::size_t ON_DATA_1 = 7;
constexpr std::size_t OFF_DATA_0 = 8;
constexpr std::size_t OFF_DATA_1 = 9;
constexpr std::size_t ACTION = 10;
constexpr std::size_t STATE = 11;
constexpr std::size_t MACRO_ON = 12;
constexpr std::size_t MACRO_OFF = 13;
} // namespace FootswitchField

namespace MacroOffset {
constexpr std::size_t INDEX = RECORD_INDEX_OFFSET;
constexpr std::size_t NAME = 3;
constexpr std::size_t DATA = 13;
constexpr std::size_t COUNT = 63;
} // namespace MacroOffset

static_assert(FootswitchOffset(FOOTSWITCH_COUNT) + FOOTSWITCH_RECORD_SIZE <= PANEL_EDIT_SIZE);
static_assert(ListOffset::ENTRIES + LIST_ENTRY_SLOTS == ListOffset::NAME);
static_assert(MacroOffset::DATA + MACRO_DATA_SIZE == MacroOffset::COUNT);

// Scene and panel channel bytes are a choice index: 0-15 for channels 1-16.
constexpr int MIDI_CHANNEL_USE_DEFAULT = 16;

// The value sets: each value is the index of its item in the control showing it.
enum EditorMode {
    EDITOR_MODE_SCENE = 0,
    EDITOR_MODE_LIST = 1,
    EDITOR_MODE_PANEL = 2,
};

enum SceneMessageType {
    SCENE_MESSAGE_PROGRAM_CHANGE = 0,
    SCENE_MESSAGE_NOTE_ON = 1,
    SCENE_MESSAGE_MACRO = 2,
};

enum FootswitchMessageType {
    FOOTSWITCH_MESSAGE_CC = 0,
    FOOTSWITCH_MESSAGE_PC = 1,
    FOOTSWITCH_MESSAGE_NOTE_ON = 2,
    FOOTSWITCH_MESSAGE_MACRO = 3,
    FOOTSWITCH_MESSAGE_START = 4,
    FOOTSWITCH_MESSAGE_STOP = 5,
    FOOTSWITCH_MESSAGE_CONTINUE = 6,
    FOOTSWITCH_MESSAGE_SONG_POSITION = 7,
    FOOTSWITCH_MESSAGE_SONG_SELECT = 8,
};

enum FootswitchAction {
    FOOTSWITCH_ACTION_LATCHING = 0,
    FOOTSWITCH_ACTION_MOMENTARY = 1,
    FOOTSWITCH_ACTION_ONE_SHOT = 2,
    FOOTSWITCH_ACTION_RADIO = 3,
};

enum ExtSwitchFunction {
    EXT_SWITCH_UP = 0,
    EXT_SWITCH_DOWN = 1,
    EXT_SWITCH_MODE_SELECT = 2,
    EXT_SWITCH_TAP_TEMPO = 3,
};

enum FavoriteTapFunction {
    FAVORITE_TAP_FAVORITE = 0,
    FAVORITE_TAP_TAP_TEMPO = 1,
};
