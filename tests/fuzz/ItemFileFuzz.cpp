// Any bytes chosen for an item import. The first byte picks the kind (its
// low two bits: '0' scene, '1' set list, '2' macro, '3' panel), the rest is
// the file. The reader must not fail; a refused file leaves the item as it
// was; what it accepts keeps the limits of the records, stores into a record
// and prints as a file that reads back as the same item. Besides, the
// nesting scan must agree with the depth of every tree the parser builds from
// the same bytes. Runs go faster with -dict=tests/fuzz/item_file_fuzz.dict.
#include "config/DeviceRecords.h"
#include "config/ItemFile.h"
#include "config/XmlNestingDepth.h"
#include "support/XmlTreeDepth.h"

#include <wx/debug.h>

#include <rapidxml/rapidxml.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// In the editor a toolkit assertion opens a dialog; here it is a crash.
void AbortOnAssert(const wxString&, int, const wxString&, const wxString&, const wxString&)
{
    std::abort();
}

void CheckStored(const ItemFile::Scene& scene)
{
    SceneRecord record;
    ItemFile::Store(scene, record);
    Check(record.GetIndex() == 0);
}

void CheckStored(const ItemFile::Panel& panel)
{
    PanelRecord record;
    ItemFile::Store(panel, record);
    Check(record.GetIndex() == 0);
}

void CheckStored(const ItemFile::List& list)
{
    Check(list.entries.size() <= LIST_ENTRY_SLOTS);
    ListRecord record;
    ItemFile::Store(list, record);
    Check(record.GetEntryCount() == static_cast<int>(list.entries.size()));
}

void CheckStored(const ItemFile::Macro& macro)
{
    int total = 0;
    for (const MidiMessage& message : macro.messages) {
        Check(message.valid);
        if (message.type == MIDI_SYSTEM_EXCLUSIVE)
            Check(MidiMessage::IsWellFormedSysEx(message.sysex));
        total += message.GetByteLength();
    }
    Check(total <= static_cast<int>(MACRO_DATA_LIMIT));
    MacroRecord record;
    ItemFile::Store(macro, record);
    Check(record.GetDataCount() == total);
}

template <class Item>
void ReadAsItem(const std::string& file, Item item)
{
    const std::string before = ItemFile::Print(item);
    const ItemFile::ReadResult result = ItemFile::Read(file, item);
    Check(result.Accepted() == (result.refusal == ItemFile::Refusal::None));
    if (!result.Accepted()) {
        Check(ItemFile::Print(item) == before);
        Check(!result.StoppedAtMacroLimit());
        return;
    }
    CheckStored(item);

    // Printing trims the name and writes the values in their own forms; from
    // then on, reading and printing change nothing.
    const std::string printed = ItemFile::Print(item);
    Item again;
    const ItemFile::ReadResult second = ItemFile::Read(printed, again);
    Check(second.Accepted());
    Check(!second.StoppedAtMacroLimit());
    Check(ItemFile::Print(again) == printed);
}

void CheckNestingScan(const std::string& text)
{
    const int scanned = XmlNestingDepth(text);
    if (scanned > 1000) // deep enough to tell; deeper would strain this check's own stack
        return;
    std::string buffer = text;
    rapidxml::xml_document<> document;
    try {
        document.parse<0>(&buffer[0]);
    } catch (const rapidxml::parse_error&) {
        return;
    }
    Check(XmlTreeDepth(&document) == scanned);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    wxSetAssertHandler(AbortOnAssert);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] & 3) {
    case 0: ReadAsItem(file, ItemFile::Scene()); break;
    case 1: ReadAsItem(file, ItemFile::List()); break;
    case 2: ReadAsItem(file, ItemFile::Macro()); break;
    default: ReadAsItem(file, ItemFile::Panel()); break;
    }
    CheckNestingScan(file);
    return 0;
}
