// The records as the editor holds them: each keeps the whole record as last
// read from its slot, so that the 32-byte blocks of a write carry back the
// bytes the editor does not edit exactly as the controller holds them.
#pragma once

#include "config/DeviceMemoryMap.h"

#include <wx/string.h>

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

// A fixed-size byte record with typed access to its fields. All bytes are
// zero until the first successful load.
template <std::size_t Size>
class DeviceRecord {
public:
    static constexpr std::size_t RECORD_SIZE = Size;

    const std::array<std::uint8_t, Size>& Bytes() const { return m_bytes; }
    // The bytes of the fields set since the last load: what an edit changed
    // in a copy that was never read from the slot it goes to.
    const std::bitset<Size>& EditedBytes() const { return m_edited; }

protected:
    // Takes a device read only when it returned the whole record.
    bool Assign(const std::vector<std::uint8_t>& bytes);
    // The bytes a writer sends: the edit size rounded up to whole blocks.
    std::vector<std::uint8_t> BytesForEditSize(std::size_t editSize) const;

    std::uint8_t GetByte(std::size_t offset) const { return m_bytes[offset]; }
    void SetByte(std::size_t offset, int value)
    {
        m_bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
        MarkEdited(offset, 1);
    }
    int GetSignedByte(std::size_t offset) const { return static_cast<std::int8_t>(m_bytes[offset]); }
    bool GetFlag(std::size_t offset) const { return m_bytes[offset] != 0; }
    void SetFlag(std::size_t offset, bool set) { SetByte(offset, set ? 1 : 0); }
    unsigned GetUInt16(std::size_t offset) const;
    void SetUInt16(std::size_t offset, unsigned value);
    float GetFloat(std::size_t offset) const;
    void SetFloat(std::size_t offset, double value);
    wxString GetName(std::size_t offset, std::size_t width) const;
    void SetName(std::size_t offset, std::size_t width, const wxString& name);

    void MarkEdited(std::size_t offset, std::size_t width);

    std::array<std::uint8_t, Size> m_bytes{};
    std::bitset<Size> m_edited;
};

// Scene, list, panel and macro records carry their own index in byte 2.
template <std::size_t Size>
class IndexedRecord : public DeviceRecord<Size> {
public:
    // Holds a read of the whole record and stores `index` into byte 2, so that
    // the next write puts the slot's own index back. False (record unchanged)
    // for a short or failed read.
    bool Load(const std::vector<std::uint8_t>& bytes, int index);
    int GetIndex() const { return this->GetByte(RECORD_INDEX_OFFSET); }
};

class GlobalOptionsRecord : public DeviceRecord<GLOBAL_OPTIONS_SIZE> {
public:
    bool Load(const std::vector<std::uint8_t>& bytes) { return Assign(bytes); }
    // The bytes the editor writes; the rest of the record is the slot's.
    static constexpr std::size_t EDIT_SIZE = GLOBAL_OPTIONS_EDIT_SIZE;
    std::vector<std::uint8_t> BytesToWrite() const { return BytesForEditSize(EDIT_SIZE); }

    int GetMode() const { return GetByte(GlobalOptionsOffset::MODE); } // EditorMode
    void SetMode(int mode) { SetByte(GlobalOptionsOffset::MODE, mode); }
    int GetLastScene() const { return GetByte(GlobalOptionsOffset::LAST_SCENE); }
    void SetLastScene(int scene) { SetByte(GlobalOptionsOffset::LAST_SCENE, scene); }
    int GetLastList() const { return GetByte(GlobalOptionsOffset::LAST_LIST); }
    void SetLastList(int list) { SetByte(GlobalOptionsOffset::LAST_LIST, list); }
    int GetLastPanel() const { return GetByte(GlobalOptionsOffset::LAST_PANEL); }
    void SetLastPanel(int panel) { SetByte(GlobalOptionsOffset::LAST_PANEL, panel); }

    // Channels 0-15 for 1-16.
    int GetMidiInChannel() const { return GetSignedByte(GlobalOptionsOffset::MIDI_IN_CHANNEL); }
    void SetMidiInChannel(int channel) { SetByte(GlobalOptionsOffset::MIDI_IN_CHANNEL, channel); }
    int GetMidiOutChannel() const { return GetSignedByte(GlobalOptionsOffset::MIDI_OUT_CHANNEL); }
    void SetMidiOutChannel(int channel) { SetByte(GlobalOptionsOffset::MIDI_OUT_CHANNEL, channel); }
    int GetFavoriteScene() const { return GetSignedByte(GlobalOptionsOffset::FAVORITE_SCENE); }
    void SetFavoriteScene(int scene) { SetByte(GlobalOptionsOffset::FAVORITE_SCENE, scene); }
    unsigned GetExpCalMin() const { return GetUInt16(GlobalOptionsOffset::EXP_CAL_MIN); }
    void SetExpCalMin(unsigned value) { SetUInt16(GlobalOptionsOffset::EXP_CAL_MIN, value); }
    unsigned GetExpCalMax() const { return GetUInt16(GlobalOptionsOffset::EXP_CAL_MAX); }
    void SetExpCalMax(unsigned value) { SetUInt16(GlobalOptionsOffset::EXP_CAL_MAX, value); }
    bool GetLargeDigits() const { return GetFlag(GlobalOptionsOffset::LARGE_DIGITS); }
    void SetLargeDigits(bool set) { SetFlag(GlobalOptionsOffset::LARGE_DIGITS, set); }
    bool GetSceneNamesFromLinkbox() const { return GetFlag(GlobalOptionsOffset::SCENE_NAMES_FROM_LINKBOX); }
    void SetSceneNamesFromLinkbox(bool set) { SetFlag(GlobalOptionsOffset::SCENE_NAMES_FROM_LINKBOX, set); }
    int GetFavoriteTap() const { return GetSignedByte(GlobalOptionsOffset::FAVORITE_TAP); } // FavoriteTapFunction
    void SetFavoriteTap(int function) { SetByte(GlobalOptionsOffset::FAVORITE_TAP, function); }
    bool GetTapCcEnable() const { return GetFlag(GlobalOptionsOffset::TAP_CC_ENABLE); }
    void SetTapCcEnable(bool set) { SetFlag(GlobalOptionsOffset::TAP_CC_ENABLE, set); }
    int GetTapCc() const { return GetByte(GlobalOptionsOffset::TAP_CC); }
    void SetTapCc(int cc) { SetByte(GlobalOptionsOffset::TAP_CC, cc); }
    int GetExtSwitch1() const { return GetSignedByte(GlobalOptionsOffset::EXT_SWITCH_1); } // ExtSwitchFunction
    void SetExtSwitch1(int function) { SetByte(GlobalOptionsOffset::EXT_SWITCH_1, function); }
    int GetExtSwitch2() const { return GetSignedByte(GlobalOptionsOffset::EXT_SWITCH_2); }
    void SetExtSwitch2(int function) { SetByte(GlobalOptionsOffset::EXT_SWITCH_2, function); }
};

class SceneRecord : public IndexedRecord<SCENE_RECORD_SIZE> {
public:
    // The bytes the editor writes; the rest of the record is the slot's.
    static constexpr std::size_t EDIT_SIZE = SCENE_EDIT_SIZE;
    std::vector<std::uint8_t> BytesToWrite() const { return BytesForEditSize(EDIT_SIZE); }

    wxString GetName() const { return DeviceRecord::GetName(SceneOffset::NAME, NAME_LENGTH); }
    void SetName(const wxString& name) { DeviceRecord::SetName(SceneOffset::NAME, NAME_LENGTH, name); }
    int GetExpCc() const { return GetSignedByte(SceneOffset::EXP_CC); }
    void SetExpCc(int cc) { SetByte(SceneOffset::EXP_CC, cc); }
    int GetExpMin() const { return GetByte(SceneOffset::EXP_MIN); }
    void SetExpMin(int value) { SetByte(SceneOffset::EXP_MIN, value); }
    int GetExpMax() const { return GetByte(SceneOffset::EXP_MAX); }
    void SetExpMax(int value) { SetByte(SceneOffset::EXP_MAX, value); }
    int GetMessageType() const { return GetByte(SceneOffset::MESSAGE_TYPE); } // SceneMessageType
    void SetMessageType(int type) { SetByte(SceneOffset::MESSAGE_TYPE, type); }
    int GetMacroId() const { return GetByte(SceneOffset::MACRO_ID); }
    void SetMacroId(int macro) { SetByte(SceneOffset::MACRO_ID, macro); }
    bool GetClockEnable() const { return GetFlag(SceneOffset::CLOCK_ENABLE); }
    void SetClockEnable(bool set) { SetFlag(SceneOffset::CLOCK_ENABLE, set); }
    // 0-15 for channels 1-16, MIDI_CHANNEL_USE_DEFAULT for the default channel.
    int GetMidiChannel() const { return GetSignedByte(SceneOffset::MIDI_CHANNEL); }
    void SetMidiChannel(int channel) { SetByte(SceneOffset::MIDI_CHANNEL, channel); }
    float GetTempo() const { return GetFloat(SceneOffset::TEMPO); }
    void SetTempo(double bpm) { SetFloat(SceneOffset::TEMPO, bpm); } // nearest float
};

class ListRecord : public IndexedRecord<LIST_RECORD_SIZE> {
public:
    // The bytes the editor writes; the rest of the record is the slot's.
    static constexpr std::size_t EDIT_SIZE = LIST_EDIT_SIZE;
    std::vector<std::uint8_t> BytesToWrite() const { return BytesForEditSize(EDIT_SIZE); }

    wxString GetName() const { return DeviceRecord::GetName(ListOffset::NAME, NAME_LENGTH); }
    void SetName(const wxString& name) { DeviceRecord::SetName(ListOffset::NAME, NAME_LENGTH, name); }

    // The count byte, a count above LIST_ENTRY_SLOTS taken as that many.
    int GetEntryCount() const;
    // The entries as the editor takes them: the first GetEntryCount() entry
    // bytes, without those of 0x80 and above, which name no scene.
    std::vector<int> GetEntries() const;
    // Stores the first LIST_ENTRY_SLOTS entries (their low 8 bits) and their
    // number; entry bytes behind them keep what they held.
    void SetEntries(const std::vector<int>& entries);
};

class MacroRecord : public IndexedRecord<MACRO_RECORD_SIZE> {
public:
    // The bytes the editor writes; the rest of the record is the slot's.
    static constexpr std::size_t EDIT_SIZE = MACRO_EDIT_SIZE;
    std::vector<std::uint8_t> BytesToWrite() const { return BytesForEditSize(EDIT_SIZE); }

    wxString GetName() const { return DeviceRecord::GetName(MacroOffset::NAME, MACRO_NAME_LENGTH); }
    void SetName(const wxString& name) { DeviceRecord::SetName(MacroOffset::NAME, MACRO_NAME_LENGTH, name); }

    // The count byte, a count above MACRO_DATA_SIZE taken as that many.
    int GetDataCount() const;
    // Byte `position` of the MIDI byte stream (record byte 13 + position);
    // 0 for a position outside the record.
    std::uint8_t GetDataByte(int position) const;
    // Replaces the stream: at most MACRO_DATA_SIZE bytes, zeros behind them,
    // and their number as the count.
    void SetData(const std::vector<std::uint8_t>& stream);
};

// One footswitch of a panel, as a value: take it from the panel, change it,
// put it back. All its bytes are read unsigned.
class FootswitchRecord : public DeviceRecord<FOOTSWITCH_RECORD_SIZE> {
public:
    FootswitchRecord() = default;
    explicit FootswitchRecord(const std::uint8_t* bytes);

    wxString GetName() const { return DeviceRecord::GetName(FootswitchField::NAME, FOOTSWITCH_NAME_LENGTH); }
    void SetName(const wxString& name) { DeviceRecord::SetName(FootswitchField::NAME, FOOTSWITCH_NAME_LENGTH, name); }
    int GetMessageType() const { return GetByte(FootswitchField::MESSAGE_TYPE); } // FootswitchMessageType
    void SetMessageType(int type) { SetByte(FootswitchField::MESSAGE_TYPE, type); }
    int GetMidiChannel() const { return GetByte(FootswitchField::MIDI_CHANNEL); } // 0-15
    void SetMidiChannel(int channel) { SetByte(FootswitchField::MIDI_CHANNEL, channel); }
    int GetOnData0() const { return GetByte(FootswitchField::ON_DATA_0); }
    void SetOnData0(int value) { SetByte(FootswitchField::ON_DATA_0, value); }
    int GetOnData1() const { return GetByte(FootswitchField::ON_DATA_1); }
    void SetOnData1(int value) { SetByte(FootswitchField::ON_DATA_1, value); }
    int GetOffData0() const { return GetByte(FootswitchField::OFF_DATA_0); }
    void SetOffData0(int value) { SetByte(FootswitchField::OFF_DATA_0, value); }
    int GetOffData1() const { return GetByte(FootswitchField::OFF_DATA_1); }
    void SetOffData1(int value) { SetByte(FootswitchField::OFF_DATA_1, value); }
    int GetAction() const { return GetByte(FootswitchField::ACTION); } // FootswitchAction
    void SetAction(int action) { SetByte(FootswitchField::ACTION, action); }
    int GetState() const { return GetByte(FootswitchField::STATE); } // 0 off, 1 on
    void SetState(int state) { SetByte(FootswitchField::STATE, state); }
    int GetMacroOn() const { return GetByte(FootswitchField::MACRO_ON); }
    void SetMacroOn(int macro) { SetByte(FootswitchField::MACRO_ON, macro); }
    int GetMacroOff() const { return GetByte(FootswitchField::MACRO_OFF); }
    void SetMacroOff(int macro) { SetByte(FootswitchField::MACRO_OFF, macro); }
};

class PanelRecord : public IndexedRecord<PANEL_RECORD_SIZE> {
public:
    // The bytes the editor writes; the rest of the record is the slot's.
    static constexpr std::size_t EDIT_SIZE = PANEL_EDIT_SIZE;
    std::vector<std::uint8_t> BytesToWrite() const { return BytesForEditSize(EDIT_SIZE); }

    wxString GetName() const { return DeviceRecord::GetName(PanelOffset::NAME, NAME_LENGTH); }
    void SetName(const wxString& name) { DeviceRecord::SetName(PanelOffset::NAME, NAME_LENGTH, name); }
    bool GetSetupEnable() const { return GetFlag(PanelOffset::SETUP_ENABLE); }
    void SetSetupEnable(bool set) { SetFlag(PanelOffset::SETUP_ENABLE, set); }
    int GetSetupMacroId() const { return GetByte(PanelOffset::SETUP_MACRO_ID); }
    void SetSetupMacroId(int macro) { SetByte(PanelOffset::SETUP_MACRO_ID, macro); }
    int GetExpCc() const { return GetByte(PanelOffset::EXP_CC); }
    void SetExpCc(int cc) { SetByte(PanelOffset::EXP_CC, cc); }
    int GetExpMin() const { return GetByte(PanelOffset::EXP_MIN); }
    void SetExpMin(int value) { SetByte(PanelOffset::EXP_MIN, value); }
    int GetExpMax() const { return GetByte(PanelOffset::EXP_MAX); }
    void SetExpMax(int value) { SetByte(PanelOffset::EXP_MAX, value); }
    bool GetTapEnable() const { return GetFlag(PanelOffset::TAP_ENABLE); }
    void SetTapEnable(bool set) { SetFlag(PanelOffset::TAP_ENABLE, set); }
    bool GetClockEnable() const { return GetFlag(PanelOffset::CLOCK_ENABLE); }
    void SetClockEnable(bool set) { SetFlag(PanelOffset::CLOCK_ENABLE, set); }
    float GetTempo() const { return GetFloat(PanelOffset::TEMPO); }
    void SetTempo(double bpm) { SetFloat(PanelOffset::TEMPO, bpm); } // nearest float
    // 0-15 for channels 1-16, MIDI_CHANNEL_USE_DEFAULT for the default channel.
    int GetMidiChannel() const { return GetSignedByte(PanelOffset::MIDI_CHANNEL); }
    void SetMidiChannel(int channel) { SetByte(PanelOffset::MIDI_CHANNEL, channel); }

    // Footswitch `number`, 1 to FOOTSWITCH_COUNT.
    FootswitchRecord GetFootswitch(int number) const;
    void SetFootswitch(int number, const FootswitchRecord& footswitch);
};
