/*
 * Implements the byte records. Assign takes a whole read and clears the edited mask. Each setter
 * writes its field's bytes (little-endian numbers, name bytes) and marks them edited.
 * BytesForEditSize hands writers the leading whole blocks. IndexedRecord::Load also stores the
 * slot's index. List and macro records clamp their count bytes. A panel's footswitches are copied
 * out as separate records and copied back with their edited marks moved to panel offsets.
 */
#include "config/DeviceRecords.h"

#include "config/RecordName.h"

#include <wx/debug.h>

#include <algorithm>
#include <cstring>

template <std::size_t Size>
bool DeviceRecord<Size>::Assign(const std::vector<std::uint8_t>& bytes)
{
    // A read of any other length is refused, and the old bytes and edited marks stay.
    if (bytes.size() != Size)
        return false;
    std::copy(bytes.begin(), bytes.end(), m_bytes.begin());
    m_edited.reset();
    return true;
}

template <std::size_t Size>
void DeviceRecord<Size>::MarkEdited(std::size_t offset, std::size_t width)
{
    // Bits past Size are ignored, so a wide field near the record's end cannot run past the
    // bitset.
    for (std::size_t i = offset; i < offset + width && i < Size; ++i)
        m_edited.set(i);
}

template <std::size_t Size>
std::vector<std::uint8_t> DeviceRecord<Size>::BytesForEditSize(std::size_t editSize) const
{
    // Example: a scene edit size of 48 rounds up to 64 bytes, two blocks; the min keeps the size
    // within the record.
    const std::size_t size = std::min(WriteSizeFor(editSize), Size);
    return std::vector<std::uint8_t>(m_bytes.begin(), m_bytes.begin() + size);
}

template <std::size_t Size>
unsigned DeviceRecord<Size>::GetUInt16(std::size_t offset) const
{
    // Little-endian: bytes 0x34, 0x12 give 0x1234.
    return m_bytes[offset] | (m_bytes[offset + 1] << 8);
}

template <std::size_t Size>
void DeviceRecord<Size>::SetUInt16(std::size_t offset, unsigned value)
{
    m_bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
    m_bytes[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    MarkEdited(offset, 2);
}

template <std::size_t Size>
float DeviceRecord<Size>::GetFloat(std::size_t offset) const
{
    std::uint32_t bits = 0;
    // Builds the 32-bit pattern from the stored little-endian bytes, highest first, then copies
    // the bits into a float, so the stored order does not follow the host's.
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | m_bytes[offset + i];
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

template <std::size_t Size>
void DeviceRecord<Size>::SetFloat(std::size_t offset, double value)
{
    // Narrows to float first, so the extra precision of the double is lost before storing.
    const float single = static_cast<float>(value);
    std::uint32_t bits;
    std::memcpy(&bits, &single, sizeof bits);
    for (int i = 0; i < 4; ++i)
        m_bytes[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    MarkEdited(offset, 4);
}

template <std::size_t Size>
wxString DeviceRecord<Size>::GetName(std::size_t offset, std::size_t width) const
{
    return NameFromBytes(m_bytes.data() + offset, width);
}

template <std::size_t Size>
void DeviceRecord<Size>::SetName(std::size_t offset, std::size_t width, const wxString& name)
{
    const std::vector<std::uint8_t> field = NameToBytes(name, width);
    std::copy(field.begin(), field.end(), m_bytes.begin() + offset);
    MarkEdited(offset, width);
}

template <std::size_t Size>
bool IndexedRecord<Size>::Load(const std::vector<std::uint8_t>& bytes, int index)
{
    if (!this->Assign(bytes))
        return false;
    // The slot's own index replaces whatever byte 2 held, keeping only its low 8 bits, and it is
    // not marked edited.
    this->m_bytes[RECORD_INDEX_OFFSET] = static_cast<std::uint8_t>(index & 0xFF);
    return true;
}

// The member templates are defined only here, so each size used needs an instantiation; macro and
// panel records share the scene and list sizes, 64 and 128.
template class DeviceRecord<FOOTSWITCH_RECORD_SIZE>;
template class DeviceRecord<GLOBAL_OPTIONS_SIZE>;
template class DeviceRecord<SCENE_RECORD_SIZE>;
template class DeviceRecord<LIST_RECORD_SIZE>;
template class IndexedRecord<SCENE_RECORD_SIZE>;
template class IndexedRecord<LIST_RECORD_SIZE>;

int ListRecord::GetEntryCount() const
{
    // A count byte of 200 yields 90.
    return std::min<int>(GetByte(ListOffset::COUNT), LIST_ENTRY_SLOTS);
}

std::vector<int> ListRecord::GetEntries() const
{
    std::vector<int> entries;
    const int count = GetEntryCount();
    for (int k = 0; k < count; ++k) {
        const std::uint8_t entry = GetByte(ListOffset::ENTRIES + k);
        // Bytes of 0x80 and above are dropped, so the result can be shorter than the count.
        if (entry < 0x80)
            entries.push_back(entry);
    }
    return entries;
}

void ListRecord::SetEntries(const std::vector<int>& entries)
{
    const std::size_t count = std::min(entries.size(), LIST_ENTRY_SLOTS);
    for (std::size_t k = 0; k < count; ++k)
        SetByte(ListOffset::ENTRIES + k, entries[k]);
    // Example: 100 entries store the first 90 and a count of 90.
    SetByte(ListOffset::COUNT, static_cast<int>(count));
}

int MacroRecord::GetDataCount() const
{
    return std::min<int>(GetByte(MacroOffset::COUNT), MACRO_DATA_SIZE);
}

std::uint8_t MacroRecord::GetDataByte(int position) const
{
    if (position < 0 || MacroOffset::DATA + position >= MACRO_RECORD_SIZE)
        return 0;
    return GetByte(MacroOffset::DATA + position);
}

void MacroRecord::SetData(const std::vector<std::uint8_t>& stream)
{
    const std::size_t count = std::min(stream.size(), MACRO_DATA_SIZE);
    // Clearing all MACRO_DATA_SIZE bytes first means a shorter stream leaves no old data behind
    // them.
    std::fill_n(m_bytes.begin() + MacroOffset::DATA, MACRO_DATA_SIZE, 0);
    std::copy_n(stream.begin(), count, m_bytes.begin() + MacroOffset::DATA);
    MarkEdited(MacroOffset::DATA, MACRO_DATA_SIZE);
    SetByte(MacroOffset::COUNT, static_cast<int>(count));
}

FootswitchRecord::FootswitchRecord(const std::uint8_t* bytes)
{
    // Reads exactly FOOTSWITCH_RECORD_SIZE bytes from `bytes`; the new copy has no edited marks.
    std::copy_n(bytes, FOOTSWITCH_RECORD_SIZE, m_bytes.begin());
}

FootswitchRecord PanelRecord::GetFootswitch(int number) const
{
    // An out-of-range number gives an all-zero footswitch.
    wxCHECK_MSG(number >= 1 && number <= FOOTSWITCH_COUNT, FootswitchRecord(), "no such footswitch");
    return FootswitchRecord(m_bytes.data() + FootswitchOffset(number));
}

void PanelRecord::SetFootswitch(int number, const FootswitchRecord& footswitch)
{
    wxCHECK_RET(number >= 1 && number <= FOOTSWITCH_COUNT, "no such footswitch");
    const std::size_t offset = FootswitchOffset(number);
    std::copy(footswitch.Bytes().begin(), footswitch.Bytes().end(), m_bytes.begin() + offset);
    // All 14 bytes are copied, but only those the footswitch marked are marked in the panel.
    // Example: footswitch 2 starts at 63, so its byte 4 becomes panel byte 67.
    for (std::size_t i = 0; i < FOOTSWITCH_RECORD_SIZE; ++i)
        if (footswitch.EditedBytes().test(i))
            MarkEdited(offset + i, 1);
}
