// Item files: one scene, set list, macro or panel as a small XML document,
// so that an item can be kept on disk, passed on and loaded into any slot of
// its kind. The export fills the values below from the page on show and
// prints them; the import reads a file into them and stores them into the
// record of the chosen slot. No window is involved here.
#pragma once

#include "config/DeviceRecords.h"
#include "midi/MidiMessage.h"

#include <wx/string.h>
#include <wx/translation.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ItemFile {

// The file type of a kind, for the export's and the import's file dialogs.
struct FileType {
    const char* extension; // appended by the export when the chosen name has none
    const char* wildcard;  // the dialogs' filter, translated where shown
};

constexpr FileType SCENE_FILE{".kvsc", wxTRANSLATE("Tramvel Scene Configurations (*.kvsc)|*.kvsc")};
constexpr FileType LIST_FILE{".kvlc", wxTRANSLATE("Tramvel List Configurations (*.kvlc)|*.kvlc")};
constexpr FileType MACRO_FILE{".kvmc", wxTRANSLATE("Tramvel Macro Configurations (*.kvmc)|*.kvmc")};
constexpr FileType PANEL_FILE{".kvpc", wxTRANSLATE("Tramvel Panel Configurations (*.kvpc)|*.kvpc")};

// No export comes near this size (a panel file is under 3 KB); a larger file
// is refused before anything is decoded or parsed.
constexpr std::size_t MAX_FILE_SIZE = 1024 * 1024;
// Item files nest three deep (root, data, fields). The parser recurses once
// per level, so a deeper file is refused before parsing; the margin leaves
// room for notes that another program may have structured.
constexpr int MAX_NESTING = 16;

// The values an item file carries, in the form the page's controls give them
// and the record's setters take them. Numbers read from a file are the low
// 8 bits of what the file holds (0-255), ranges are not checked.
struct Scene {
    wxString name;
    int expCc = 0;
    int expMin = 0;
    int expMax = 0;
    int messageType = 0; // SceneMessageType
    int macroId = 0;
    int midiChannel = 0; // 0-15 for channels 1-16, 16 for the default channel
    double tempo = 0;    // beats per minute
    bool clockEnable = false;
};

struct List {
    wxString name;
    // Scene numbers in play order. A file gives at most LIST_ENTRY_SLOTS
    // (90) of them, each as the number it holds (300 stays 300; the record
    // keeps its low 8 bits).
    std::vector<int> entries;
};

struct Macro {
    wxString name;
    // A file gives only valid messages, System Exclusive ones well-formed,
    // together within MACRO_DATA_LIMIT (49) bytes.
    std::vector<MidiMessage> messages;
};

struct Footswitch {
    wxString name; // as the name field holds it: not trimmed, at most 3 characters when written
    int action = 0; // FootswitchAction
    int state = 0;  // 0 OFF, 1 ON
    int messageType = 0; // FootswitchMessageType
    int midiChannel = 0; // 0-15, as the record holds it: the channel spin shows one more
    int onData0 = 0;
    int onData1 = 0;
    int offData0 = 0;
    int offData1 = 0;
    int macroOn = 0;
    int macroOff = 0;
};

struct Panel {
    wxString name;
    bool setupEnable = false;
    int setupMacroId = 0;
    int expCc = 0;
    int expMin = 0;
    int expMax = 0;
    int midiChannel = 0; // as Scene::midiChannel
    double tempo = 0;
    bool clockEnable = false;
    bool tapEnable = false;
    std::array<Footswitch, FOOTSWITCH_COUNT> footswitches; // footswitch 1 first
};

// The whole file as the export writes it: UTF-8 without a signature, the
// document printed by rapidxml with no flags (tab indentation, one element
// per line, a final empty line). The item's name is written without its
// trailing white space; numbers in the C library's default forms whatever
// the locale ("%d", tempos "%f" with a point).
std::string Print(const Scene& scene);
std::string Print(const List& list);
std::string Print(const Macro& macro);
std::string Print(const Panel& panel);

// Why a file was not read. Nothing of a refused file is used, so refusing
// changes nothing.
enum class Refusal {
    None,
    TooLarge,         // more than MAX_FILE_SIZE bytes
    NestedTooDeep,    // elements nest deeper than MAX_NESTING
    NotXml,           // rapidxml rejected the text
    NoRootElement,    // no top-level element of the kind: an empty file, another kind of item file
    NoDataElement,    // the root element holds no data element
    EmptyDataElement, // the data element has no child, so there is no name
    MissingField,     // a scene or panel field, or a set list's list_data, is missing
};

struct ReadResult {
    Refusal refusal = Refusal::None;
    // MissingField: the first missing element, in the order the fields are read.
    std::string missingElement;
    // Macro files: the macro_data element (counting from 0 in document
    // order) whose message would have taken the macro past MACRO_DATA_LIMIT;
    // it and every later one were not read, the messages before it were
    // taken. -1 when every element was read.
    int macroLimitElement = -1;

    bool Accepted() const { return refusal == Refusal::None; }
    // The import shows the "Macro Limit!" box when this is true.
    bool StoppedAtMacroLimit() const { return macroLimitElement >= 0; }
};

// Reads the bytes of a file chosen for import into `item`, which is left as
// it was unless the file is accepted. The name is the text of the data
// element's first child, whatever its element name, whole: the record's
// setter cuts it to its field. The fields are found by name among the
// elements after it, in any order, the first of a name counting. Texts are
// read leniently (see ReadXmlByte and the others below): stored files may
// rely on it. The bytes are decoded as the toolkit's automatic conversion
// does (a Unicode signature, else UTF-8, else Latin-1), independently of the
// locale; bytes that decode to no text (a broken UTF-16 or UTF-32 file) give
// NoRootElement.
ReadResult Read(const std::string& fileBytes, Scene& scene);
ReadResult Read(const std::string& fileBytes, List& list);
ReadResult Read(const std::string& fileBytes, Macro& macro);
ReadResult Read(const std::string& fileBytes, Panel& panel);

// Stores an accepted file's item into the record of the chosen slot, as the
// import does: the name cut at the last whole UTF-8 character that fits its
// field (as the name commits store names), then every field the file carries,
// as read. Every other byte, byte 2 (the slot) included, stays as the record
// holds it.
void Store(const Scene& scene, SceneRecord& record);
// The entry bytes are cleared, then the entries and their count stored.
void Store(const List& list, ListRecord& record);
// The name, and the messages as the record's byte stream.
void Store(const Macro& macro, MacroRecord& record);
void Store(const Panel& panel, PanelRecord& record);

// The bytes of the file at `path`, at most MAX_FILE_SIZE + 1 of them: enough
// for Read to refuse a file that is too large without reading it whole.
// False when the file cannot be opened or read (the toolkit logs why).
bool ReadFileBytes(const wxString& path, std::string& bytes);

// How one element's text becomes a record value.
// A byte: the decimal number at the start of the text (white space and a sign
// before it allowed), its low 8 bits: "300" gives 44, "-1" 255, "12abc" 12;
// 0 when the text does not begin with a number or it does not fit 64 bits.
std::uint8_t ReadXmlByte(const wxString& text);
// A flag: true only for exactly "true".
bool ReadXmlFlag(const wxString& text);
// A tempo: the decimal number at the start of the text, with a point whatever
// the locale, to the nearest single-precision value; 0 when there is none,
// and for "nan", "inf" and numbers beyond single precision, which would make
// no tempo.
float ReadXmlFloat(const wxString& text);

} // namespace ItemFile
