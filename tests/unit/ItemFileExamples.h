// The items of the golden files in tests/unit/golden, and a one-line
// description of an item's values so that tests compare whole items and a
// failure shows the field that differs.
#pragma once

#include "config/ItemFile.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace ItemFileExamples {

// Reads the whole named golden file as raw bytes. Binary mode keeps its line ends as written, and
// a file that cannot be opened yields an empty string.
inline std::string Golden(const std::string& name)
{
    std::ifstream in(std::string(TRAMVEL_GOLDEN_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline ItemFile::Scene SceneWithEmptyName()
{
    // Sets every scene field, leaving the name empty.
    ItemFile::Scene scene;
    scene.name = "";
    scene.expCc = 1;
    scene.expMin = 0;
    scene.expMax = 127;
    scene.messageType = 2;
    scene.macroId = 126;
    scene.midiChannel = 16;
    scene.tempo = 120;
    scene.clockEnable = true;
    return scene;
}

// Written as " Tom & Jerry's <\"Duo\">": the trailing white space goes, the
// leading blank stays.
inline ItemFile::Scene SceneWithMarkupName()
{
    ItemFile::Scene scene;
    scene.name = " Tom & Jerry's <\"Duo\">  \t\r\n";
    scene.expCc = 11;
    scene.expMin = 3;
    scene.expMax = 99;
    scene.tempo = 97.5;
    return scene;
}

inline ItemFile::List EmptyList()
{
    // Only the name is set; the entries stay as constructed.
    ItemFile::List list;
    list.name = "Empty";
    return list;
}

inline ItemFile::List ListWithEntries()
{
    ItemFile::List list;
    list.name = wxString::FromUTF8("Caf\xC3\xA9 Set");
    // Covers the first and last scene numbers, 0 and 127, plus 200, which is beyond any scene; the
    // name carries a two-byte UTF-8 letter.
    list.entries = {0, 5, 127, 200};
    return list;
}

inline ItemFile::Macro EmptyMacro()
{
    ItemFile::Macro macro;
    macro.name = "Nothing";
    return macro;
}

inline ItemFile::Macro MacroWithMessages()
{
    ItemFile::Macro macro;
    macro.name = "Intro";
    // Five messages of different types, including a System Exclusive message whose bytes begin
    // with 0xF0 and end with 0xF7.
    macro.messages = {
        MidiMessage(MIDI_CONTINUOUS_CONTROLLER, 0, 7, 64),
        MidiMessage(MIDI_PROGRAM_CHANGE, 15, 5),
        MidiMessage(MIDI_START),
        MidiMessage(MIDI_SYSTEM_EXCLUSIVE, std::vector<uint8_t>{0xF0, 0x7D, 0x01, 0xF7}),
        MidiMessage(MIDI_SONG_SELECT, 3),
    };
    return macro;
}

inline ItemFile::Footswitch MakeFootswitch(const wxString& name, std::initializer_list<int> v)
{
    // The list must hold at least ten values. They are taken in order as action, state, message
    // type, channel, on data 0 and 1, off data 0 and 1, macro on and macro off.
    const int* f = v.begin();
    ItemFile::Footswitch footswitch;
    footswitch.name = name;
    footswitch.action = f[0];
    footswitch.state = f[1];
    footswitch.messageType = f[2];
    footswitch.midiChannel = f[3];
    footswitch.onData0 = f[4];
    footswitch.onData1 = f[5];
    footswitch.offData0 = f[6];
    footswitch.offData1 = f[7];
    footswitch.macroOn = f[8];
    footswitch.macroOff = f[9];
    return footswitch;
}

inline ItemFile::Panel FullPanel()
{
    ItemFile::Panel panel;
    panel.name = "Stage Left";
    panel.setupEnable = true;
    panel.setupMacroId = 42;
    panel.expCc = 4;
    panel.expMin = 10;
    panel.expMax = 120;
    panel.midiChannel = 16;
    panel.tempo = 400;
    panel.clockEnable = false;
    panel.tapEnable = true;
    // Four footswitches with actions 0 to 3, one each, and names that are full, padded, empty and
    // non-ASCII.
    panel.footswitches = {
        MakeFootswitch("SW1", {0, 1, 0, 0, 1, 2, 3, 4, 5, 6}),
        MakeFootswitch("A  ", {1, 0, 1, 15, 10, 20, 30, 40, 50, 60}),
        MakeFootswitch("", {2, 0, 3, 7, 127, 0, 64, 65, 126, 125}),
        MakeFootswitch(wxString::FromUTF8("\xC3\x9Cn\xC3\xAF"), {3, 1, 8, 9, 7, 8, 9, 10, 11, 12}),
    };
    return panel;
}

inline std::string Describe(const ItemFile::Scene& s)
{
    std::ostringstream out;
    out.precision(17); // a tempo must match to the last bit
    out << "name \"" << s.name.utf8_string() << "\" exp " << s.expCc << " " << s.expMin << " " << s.expMax
        << " type " << s.messageType << " macro " << s.macroId << " channel " << s.midiChannel << " tempo "
        << s.tempo << " clock " << s.clockEnable;
    return out.str();
}

inline std::string Describe(const ItemFile::List& l)
{
    std::ostringstream out;
    out << "name \"" << l.name.utf8_string() << "\" entries";
    for (int entry : l.entries)
        out << " " << entry;
    return out.str();
}

inline std::string Describe(const ItemFile::Macro& m)
{
    std::ostringstream out;
    out << "name \"" << m.name.utf8_string() << "\" messages";
    // The MIDI bytes: a Program Change or Song Select read from text carries
    // a second data byte of 0 that is no part of the message.
    out << std::hex;
    for (const MidiMessage& message : m.messages) {
        out << " [type " << message.type << ":";
        for (uint8_t byte : message.ToBytes())
            out << " " << static_cast<int>(byte);
        out << "]";
    }
    return out.str();
}

inline std::string Describe(const ItemFile::Footswitch& f)
{
    std::ostringstream out;
    out << "\"" << f.name.utf8_string() << "\" " << f.action << " " << f.state << " " << f.messageType << " "
        << f.midiChannel << " " << f.onData0 << " " << f.onData1 << " " << f.offData0 << " " << f.offData1 << " "
        << f.macroOn << " " << f.macroOff;
    return out.str();
}

inline std::string Describe(const ItemFile::Panel& p)
{
    std::ostringstream out;
    // Uses the same 17 digits as for scenes, so a tempo that differs in its last bit shows.
    out.precision(17);
    out << "name \"" << p.name.utf8_string() << "\" setup " << p.setupEnable << " " << p.setupMacroId << " exp "
        << p.expCc << " " << p.expMin << " " << p.expMax << " channel " << p.midiChannel << " tempo " << p.tempo
        << " clock " << p.clockEnable << " tap " << p.tapEnable;
    // Footswitches follow in order, each after a bar, so a differing one can be found by its
    // place.
    for (const ItemFile::Footswitch& footswitch : p.footswitches)
        out << " | " << Describe(footswitch);
    return out.str();
}

} // namespace ItemFileExamples
