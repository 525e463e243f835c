#include "config/ItemFile.h"

#include "config/DeviceMemoryMap.h"
#include "config/MacroLimit.h"
#include "config/TextFile.h"
#include "config/XmlNestingDepth.h"
#include "midi/MidiHexText.h"

#include <wx/tokenzr.h>

#include <rapidxml/rapidxml.hpp>
#include <rapidxml/rapidxml_print.hpp>

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>

namespace ItemFile {
namespace {

using Document = rapidxml::xml_document<char>;
using Node = rapidxml::xml_node<char>;

struct KindElements {
    const char* root;
    const char* data;
    const char* notes;
    const char* name;
};

constexpr KindElements SCENE_ELEMENTS{"tramvel_scene", "tramvel_scene_data", "tramvel_scene_notes", "scene_name"};
constexpr KindElements LIST_ELEMENTS{"tramvel_list", "tramvel_list_data", "tramvel_list_notes", "list_name"};
constexpr KindElements MACRO_ELEMENTS{"tramvel_macro", "tramvel_macro_data", "tramvel_macro_notes", "macro_name"};
constexpr KindElements PANEL_ELEMENTS{"tramvel_panel", "tramvel_panel_data", "tramvel_panel_notes", "panel_name"};

constexpr const char* LIST_DATA_ELEMENT = "list_data";
constexpr const char* MACRO_DATA_ELEMENT = "macro_data";

// The notes element carries nothing, but every file has it.
constexpr const char* NOTES_TEXT = " ";

// Empty, like the C library's conversion, for text that holds a value beyond
// U+10FFFF (a UTF-32 file can), which the toolkit's converter asserts on.
std::string ToUtf8(const wxString& text)
{
    for (wxUniChar c : text)
        if (c.GetValue() > 0x10FFFF)
            return std::string();
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

// The text of a parsed node up to its first NUL, as the C library's
// conversion would take it; the document is UTF-8 whatever the locale.
wxString TextOf(const Node* node)
{
    return wxString::FromUTF8(node->value());
}

// The file's bytes as the toolkit's automatic conversion reads them, in the
// UTF-8 form the parser takes, without going through the locale's converter
// (the C library's locale is "C" unless the program sets it).
std::string DecodedAsUtf8(const std::string& fileBytes)
{
    return ToUtf8(DecodeFileText(fileBytes));
}

wxString WithoutTrailingSpace(const wxString& name)
{
    size_t end = name.length();
    while (end > 0 && IsCSpace(static_cast<wchar_t>(name[end - 1].GetValue())))
        --end;
    return name.Left(end);
}

// "%f" of the C locale, which a user's locale cannot turn into a comma.
std::string TempoText(double bpm)
{
    char text[400]; // the largest double has 309 integer digits
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, bpm, std::chars_format::fixed, 6);
    return written.ec == std::errc() ? std::string(text, written.ptr) : std::string();
}

std::string FootswitchElement(int number, const char* field)
{
    return "footswitch_" + std::to_string(number) + "_" + field;
}

// The fields of each kind in the order they are written and read; the
// printer and the reader visit the same list.
template <class SceneType, class Visitor>
void VisitSceneFields(SceneType& scene, Visitor& visit)
{
    visit.Integer("scene_exp_cc", scene.expCc);
    visit.Integer("scene_exp_min", scene.expMin);
    visit.Integer("scene_exp_max", scene.expMax);
    visit.Integer("scene_message_type", scene.messageType);
    visit.Integer("scene_macro_id", scene.macroId);
    visit.Integer("scene_midi_channel", scene.midiChannel);
    visit.Tempo("scene_tempo", scene.tempo);
    visit.Flag("scene_clock_enable", scene.clockEnable);
}

template <class FootswitchType, class Visitor>
void VisitFootswitchFields(int number, FootswitchType& footswitch, Visitor& visit)
{
    visit.Text(FootswitchElement(number, "name"), footswitch.name);
    visit.Integer(FootswitchElement(number, "action"), footswitch.action);
    visit.Integer(FootswitchElement(number, "state"), footswitch.state);
    visit.Integer(FootswitchElement(number, "message_type"), footswitch.messageType);
    visit.Integer(FootswitchElement(number, "midi_channel"), footswitch.midiChannel);
    visit.Integer(FootswitchElement(number, "data_on_0"), footswitch.onData0);
    visit.Integer(FootswitchElement(number, "data_on_1"), footswitch.onData1);
    visit.Integer(FootswitchElement(number, "data_off_0"), footswitch.offData0);
    visit.Integer(FootswitchElement(number, "data_off_1"), footswitch.offData1);
    visit.Integer(FootswitchElement(number, "macro_on"), footswitch.macroOn);
    visit.Integer(FootswitchElement(number, "macro_off"), footswitch.macroOff);
}

template <class PanelType, class Visitor>
void VisitPanelFields(PanelType& panel, Visitor& visit)
{
    visit.Flag("panel_setup_enable", panel.setupEnable);
    visit.Integer("panel_setup_id", panel.setupMacroId);
    visit.Integer("panel_exp_cc", panel.expCc);
    visit.Integer("panel_exp_min", panel.expMin);
    visit.Integer("panel_exp_max", panel.expMax);
    visit.Integer("panel_midi_channel", panel.midiChannel);
    visit.Tempo("panel_tempo", panel.tempo);
    visit.Flag("panel_clock_enable", panel.clockEnable);
    visit.Flag("panel_tap_enable", panel.tapEnable);
    for (int i = 0; i < FOOTSWITCH_COUNT; ++i)
        VisitFootswitchFields(i + 1, panel.footswitches[i], visit);
}

// Appends to `parent` an element holding `text`. Name and text are copied
// into the document's own pool, so they live as long as the document.
void AddValueElement(Document& document, Node* parent, const std::string& name, const std::string& text)
{
    const char* nameCopy = document.allocate_string(name.c_str(), name.size() + 1);
    const char* textCopy = document.allocate_string(text.c_str(), text.size() + 1);
    parent->append_node(document.allocate_node(rapidxml::node_element, nameCopy, textCopy, name.size(), text.size()));
}

// Builds the document of one item: the root with its data element and the
// notes, the name first in the data element, then the fields as visited.
class DocumentPrinter {
public:
    DocumentPrinter(const KindElements& kind, const wxString& name)
    {
        Node* root = m_document.allocate_node(rapidxml::node_element, kind.root);
        m_document.append_node(root);
        m_data = m_document.allocate_node(rapidxml::node_element, kind.data);
        root->append_node(m_data);
        AddValueElement(m_document, root, kind.notes, NOTES_TEXT);
        Text(kind.name, WithoutTrailingSpace(name));
    }

    void Integer(const std::string& element, int value) { Add(element, std::to_string(value)); }
    void Flag(const std::string& element, bool value) { Add(element, value ? "true" : "false"); }
    void Tempo(const std::string& element, double bpm) { Add(element, TempoText(bpm)); }
    void Text(const std::string& element, const wxString& text) { Add(element, ToUtf8(text)); }
    void Add(const std::string& element, const std::string& text) { AddValueElement(m_document, m_data, element, text); }

    std::string Print() const
    {
        std::string printed;
        rapidxml::print(std::back_inserter(printed), m_document, 0);
        return printed;
    }

private:
    Document m_document;
    Node* m_data = nullptr;
};

ReadResult Refused(Refusal refusal)
{
    ReadResult result;
    result.refusal = refusal;
    return result;
}

// A file's document, parsed and checked as far as every kind needs: root,
// data element and the name node.
class ParsedFile {
public:
    ReadResult Parse(const std::string& fileBytes, const KindElements& kind)
    {
        if (fileBytes.size() > MAX_FILE_SIZE)
            return Refused(Refusal::TooLarge);
        m_text = DecodedAsUtf8(fileBytes);
        if (XmlNestingDepth(m_text) > MAX_NESTING)
            return Refused(Refusal::NestedTooDeep);
        try {
            m_document->parse<0>(&m_text[0]);
        } catch (const rapidxml::parse_error&) {
            return Refused(Refusal::NotXml);
        }
        const Node* root = m_document->first_node(kind.root);
        if (root == nullptr)
            return Refused(Refusal::NoRootElement);
        const Node* data = root->first_node(kind.data);
        if (data == nullptr)
            return Refused(Refusal::NoDataElement);
        // Whatever the first child is: its text is the name.
        m_name = data->first_node();
        if (m_name == nullptr)
            return Refused(Refusal::EmptyDataElement);
        return ReadResult();
    }

    const Node* NameNode() const { return m_name; }

private:
    std::string m_text; // parsed in place: the document points into it
    std::unique_ptr<Document> m_document = std::make_unique<Document>();
    const Node* m_name = nullptr;
};

// Looks the fields up among the elements after the name, first match, and
// notes the first that is missing.
class FieldReader {
public:
    explicit FieldReader(const Node* nameNode)
        : m_name(nameNode)
    {
    }

    void Integer(const std::string& element, int& value)
    {
        if (const Node* node = Find(element))
            value = ReadXmlByte(TextOf(node));
    }
    void Flag(const std::string& element, bool& value)
    {
        if (const Node* node = Find(element))
            value = ReadXmlFlag(TextOf(node));
    }
    void Tempo(const std::string& element, double& bpm)
    {
        if (const Node* node = Find(element))
            bpm = ReadXmlFloat(TextOf(node));
    }
    void Text(const std::string& element, wxString& text)
    {
        if (const Node* node = Find(element))
            text = TextOf(node);
    }

    void Finish(ReadResult& result) const
    {
        if (!m_missing.empty()) {
            result.refusal = Refusal::MissingField;
            result.missingElement = m_missing;
        }
    }

private:
    const Node* Find(const std::string& element)
    {
        const Node* node = m_name->next_sibling(element.c_str(), element.size());
        if (node == nullptr && m_missing.empty())
            m_missing = element;
        return node;
    }

    const Node* m_name;
    std::string m_missing;
};

// The common sequence of every kind: parse, the name, then the kind's own
// reading; `item` changes only when all of it succeeds.
template <class Item, class ReadFields>
ReadResult ReadItem(const std::string& fileBytes, const KindElements& kind, Item& item, ReadFields readFields)
{
    ParsedFile file;
    ReadResult result = file.Parse(fileBytes, kind);
    if (!result.Accepted())
        return result;
    Item read;
    read.name = TextOf(file.NameNode());
    readFields(file.NameNode(), read, result);
    if (result.Accepted())
        item = std::move(read);
    return result;
}

void ReadListEntries(const Node* nameNode, List& list, ReadResult& result)
{
    const Node* data = nameNode->next_sibling(LIST_DATA_ELEMENT);
    if (data == nullptr) {
        result.refusal = Refusal::MissingField;
        result.missingElement = LIST_DATA_ELEMENT;
        return;
    }
    // The record has room for LIST_ENTRY_SLOTS entries; the fields behind
    // them are left unread.
    wxStringTokenizer fields(TextOf(data), ",");
    while (fields.HasMoreTokens() && list.entries.size() < LIST_ENTRY_SLOTS) {
        long entry = 0; // a field without a number gives 0
        fields.GetNextToken().ToLong(&entry, 10);
        list.entries.push_back(static_cast<int>(entry));
    }
}

// A message that is not valid, and a System Exclusive message that a macro
// record would not carry intact, are passed over; the first message that
// would pass the limit ends the reading.
void ReadMacroMessages(const Node* nameNode, Macro& macro, ReadResult& result)
{
    int total = 0;
    int index = 0;
    for (const Node* node = nameNode->next_sibling(MACRO_DATA_ELEMENT); node != nullptr;
         node = node->next_sibling(MACRO_DATA_ELEMENT), ++index) {
        const MidiMessage message = MacroMessageFromHexText(TextOf(node));
        if (!message.valid)
            continue;
        if (!WithinMacroLimit(total + message.GetByteLength())) {
            result.macroLimitElement = index;
            return;
        }
        macro.messages.push_back(message);
        total += message.GetByteLength();
    }
}

} // namespace

std::string Print(const Scene& scene)
{
    DocumentPrinter printer(SCENE_ELEMENTS, scene.name);
    VisitSceneFields(scene, printer);
    return printer.Print();
}

std::string Print(const List& list)
{
    std::string entries;
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        if (i > 0)
            entries += ", ";
        entries += std::to_string(list.entries[i]);
    }
    DocumentPrinter printer(LIST_ELEMENTS, list.name);
    printer.Add(LIST_DATA_ELEMENT, entries);
    return printer.Print();
}

std::string Print(const Macro& macro)
{
    DocumentPrinter printer(MACRO_ELEMENTS, macro.name);
    for (const MidiMessage& message : macro.messages)
        printer.Text(MACRO_DATA_ELEMENT, message.ToHexString());
    return printer.Print();
}

std::string Print(const Panel& panel)
{
    DocumentPrinter printer(PANEL_ELEMENTS, panel.name);
    VisitPanelFields(panel, printer);
    return printer.Print();
}

ReadResult Read(const std::string& fileBytes, Scene& scene)
{
    return ReadItem(fileBytes, SCENE_ELEMENTS, scene, [](const Node* nameNode, Scene& read, ReadResult& result) {
        FieldReader fields(nameNode);
        VisitSceneFields(read, fields);
        fields.Finish(result);
    });
}

ReadResult Read(const std::string& fileBytes, List& list)
{
    return ReadItem(fileBytes, LIST_ELEMENTS, list, ReadListEntries);
}

ReadResult Read(const std::string& fileBytes, Macro& macro)
{
    return ReadItem(fileBytes, MACRO_ELEMENTS, macro, ReadMacroMessages);
}

ReadResult Read(const std::string& fileBytes, Panel& panel)
{
    return ReadItem(fileBytes, PANEL_ELEMENTS, panel, [](const Node* nameNode, Panel& read, ReadResult& result) {
        FieldReader fields(nameNode);
        VisitPanelFields(read, fields);
        fields.Finish(result);
    });
}

void Store(const Scene& scene, SceneRecord& record)
{
    record.SetName(scene.name);
    record.SetExpCc(scene.expCc);
    record.SetExpMin(scene.expMin);
    record.SetExpMax(scene.expMax);
    record.SetMessageType(scene.messageType);
    record.SetMacroId(scene.macroId);
    record.SetMidiChannel(scene.midiChannel);
    record.SetTempo(scene.tempo);
    record.SetClockEnable(scene.clockEnable);
}

void Store(const List& list, ListRecord& record)
{
    record.SetName(list.name);
    record.SetEntries(std::vector<int>(LIST_ENTRY_SLOTS, 0));
    record.SetEntries(list.entries);
}

void Store(const Macro& macro, MacroRecord& record)
{
    record.SetName(macro.name);
    std::vector<std::uint8_t> stream;
    for (const MidiMessage& message : macro.messages) {
        const std::vector<std::uint8_t> bytes = message.ToBytes();
        stream.insert(stream.end(), bytes.begin(), bytes.end());
    }
    record.SetData(stream);
}

void Store(const Panel& panel, PanelRecord& record)
{
    record.SetName(panel.name);
    record.SetSetupEnable(panel.setupEnable);
    record.SetSetupMacroId(panel.setupMacroId);
    record.SetExpCc(panel.expCc);
    record.SetExpMin(panel.expMin);
    record.SetExpMax(panel.expMax);
    record.SetMidiChannel(panel.midiChannel);
    record.SetTempo(panel.tempo);
    record.SetClockEnable(panel.clockEnable);
    record.SetTapEnable(panel.tapEnable);
    for (int number = 1; number <= FOOTSWITCH_COUNT; ++number) {
        const Footswitch& from = panel.footswitches[number - 1];
        FootswitchRecord footswitch = record.GetFootswitch(number);
        footswitch.SetName(from.name);
        footswitch.SetAction(from.action);
        footswitch.SetState(from.state);
        footswitch.SetMessageType(from.messageType);
        footswitch.SetMidiChannel(from.midiChannel);
        footswitch.SetOnData0(from.onData0);
        footswitch.SetOnData1(from.onData1);
        footswitch.SetOffData0(from.offData0);
        footswitch.SetOffData1(from.offData1);
        footswitch.SetMacroOn(from.macroOn);
        footswitch.SetMacroOff(from.macroOff);
        record.SetFootswitch(number, footswitch);
    }
}

bool ReadFileBytes(const wxString& path, std::string& bytes)
{
    return ReadWholeFile(path, bytes, MAX_FILE_SIZE + 1);
}

std::uint8_t ReadXmlByte(const wxString& text)
{
    long value = 0; // left as it is when the text holds no number that fits
    text.ToLong(&value, 10);
    return static_cast<std::uint8_t>(value & 0xFF);
}

bool ReadXmlFlag(const wxString& text)
{
    return text == "true";
}

float ReadXmlFloat(const wxString& text)
{
    double value = 0; // left as it is when the text holds no number that fits
    text.ToCDouble(&value);
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return 0;
    return static_cast<float>(value);
}

} // namespace ItemFile
