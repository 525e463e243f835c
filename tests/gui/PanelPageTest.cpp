// The panel page: choosing a panel, its settings and its tempo, as the bytes
// that reach the controller and the commands that follow.
#include "PanelEditing.h"

#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <map>

namespace {

using tramvel_test::PanelOnShowTest;
using tramvel_test::PanelWriteTraffic;
using tramvel_test::Traffic;

class PanelPageTest : public PanelOnShowTest {};

// Reads the tempo the shown panel holds on the controller.
float StoredTempo(const tramvel_sim::Bytes& panel)
{
    float bpm;
    std::memcpy(&bpm, panel.data() + PanelOffset::TEMPO, 4);
    return bpm;
}

// Types `text` into the tempo's text field and presses Enter, which wx
// reports with the text as typed: GTK has not read it as a number yet. GTK
// takes only number characters there, but the handler may not count on
// that, so the limit is lifted for the one text. (The control's own
// SetValue would read "nan" and "inf" itself.) True when the event went on.
bool TypeTempoAndEnter(wxSpinCtrlDouble* spin, const wxString& text)
{
    using GetNumeric = int (*)(void* spinButton);
    using SetNumeric = void (*)(void* spinButton, int numeric);
    using SetEntryText = void (*)(void* entry, const char* text);
    static const auto getNumeric =
        reinterpret_cast<GetNumeric>(dlsym(RTLD_DEFAULT, "gtk_spin_button_get_numeric"));
    static const auto setNumeric =
        reinterpret_cast<SetNumeric>(dlsym(RTLD_DEFAULT, "gtk_spin_button_set_numeric"));
    static const auto setText = reinterpret_cast<SetEntryText>(dlsym(RTLD_DEFAULT, "gtk_entry_set_text"));
    if (!getNumeric || !setNumeric || !setText) {
        ADD_FAILURE() << "GTK's spin button functions are not in the process";
        return false;
    }
    const int numeric = getNumeric(spin->GetHandle());
    setNumeric(spin->GetHandle(), 0);
    setText(spin->GetHandle(), text.utf8_str());
    setNumeric(spin->GetHandle(), numeric);
    EXPECT_EQ(text, spin->GetTextValue());

    return tramvel_test::detail::DeliverTextEnter(spin, text);
}

struct SettingCase {
    const char* control;
    std::function<bool(TramvelMain&)> edit; // true when the event goes on
    std::map<int, std::uint8_t> bytes;      // panel record offset -> value
};

TEST_F(PanelPageTest, EverySettingStoresItsByteWritesThePanelAndSelectsIt)
{
    using namespace tramvel_test;
    using F = TramvelMain&;
    // In order: each case starts from what the ones before it left.
    const std::vector<SettingCase> cases = {
        {"setup macro ticked", [](F f) { return SetCheck(f.m_panelSetupEnable, true); }, {{35, 1}}},
        {"setup macro cleared", [](F f) { return SetCheck(f.m_panelSetupEnable, false); }, {{35, 0}}},
        {"setup macro 126", [](F f) { return SelectChoice(f.m_panelSetupId, 126); }, {{36, 126}}},
        {"expression CC", [](F f) { return SetSpin(f.m_panelExpCc, 127); }, {{37, 127}}},
        {"expression min", [](F f) { return SetSpin(f.m_panelExpMin, 0); }, {{38, 0}}},
        {"expression max", [](F f) { return SetSpin(f.m_panelExpMax, 64); }, {{39, 64}}},
        {"channel Use Default", [](F f) { return SelectChoice(f.m_panelMidiChannel, 16); }, {{48, 16}}},
        {"channel 1", [](F f) { return SelectChoice(f.m_panelMidiChannel, 0); }, {{48, 0}}},
        {"clock ticked", [](F f) { return SetCheck(f.m_panelClockEnable, true); }, {{41, 1}}},
        {"clock cleared", [](F f) { return SetCheck(f.m_panelClockEnable, false); }, {{41, 0}}},
        {"tap tempo ticked", [](F f) { return SetCheck(f.m_panelTapEnable, true); }, {{40, 1}}},
        {"tap tempo cleared", [](F f) { return SetCheck(f.m_panelTapEnable, false); }, {{40, 0}}},
        // Tempos as little-endian single-precision floats.
        {"tempo 10", [](F f) { return SetSpinDouble(f.m_panelTempo, 10); },
         {{44, 0x00}, {45, 0x00}, {46, 0x20}, {47, 0x41}}},
        {"tempo 400", [](F f) { return SetSpinDouble(f.m_panelTempo, 400); },
         {{44, 0x00}, {45, 0x00}, {46, 0xC8}, {47, 0x43}}},
        {"tempo 123.45", [](F f) { return SetSpinDouble(f.m_panelTempo, 123.45); },
         {{44, 0x66}, {45, 0xE6}, {46, 0xF6}, {47, 0x42}}},
        {"tempo 120", [](F f) { return SetSpinDouble(f.m_panelTempo, 120); },
         {{44, 0x00}, {45, 0x00}, {46, 0xF0}, {47, 0x42}}},
    };
    TramvelMain& f = Frame();
    for (const SettingCase& test : cases) {
        SCOPED_TRACE(test.control);
        tramvel_sim::Bytes expected = ShownPanelMemory();
        for (const auto& [offset, value] : test.bytes)
            expected[offset] = value;
        Model().ClearRequests();

        EXPECT_TRUE(test.edit(f)) << "the event goes on";

        EXPECT_EQ(PanelWriteTraffic(PANEL), Traffic());
        EXPECT_EQ(expected, ShownPanelMemory());
    }
}

// Enter in the tempo field: the leading number of the text, held within
// 10-400; anything that is no finite number counts as none and so as 10.
TEST_F(PanelPageTest, TypedTempoIsHeldWithinTheRange)
{
    struct TempoCase {
        const char* text;
        double bpm;
    };
    const std::vector<TempoCase> cases = {
        {"150", 150},  {"150 bpm", 150}, {"99.5", 99.5}, {"999", 400}, {"5", 10},
        {"fast", 10},  {"", 10},         {"nan", 10},    {"NaN", 10},  {"inf", 10},
        {"-inf", 10},  {"1e999", 10},
    };
    TramvelMain& f = Frame();
    for (const TempoCase& test : cases) {
        SCOPED_TRACE(test.text);
        f.m_panelTempo->SetValue(200); // something else than every outcome
        Model().ClearRequests();

        EXPECT_FALSE(TypeTempoAndEnter(f.m_panelTempo, test.text)) << "Enter ends here";

        // One write: setting the control from the text raises no tempo event.
        EXPECT_EQ(PanelWriteTraffic(PANEL), Traffic());
        EXPECT_EQ(static_cast<float>(test.bpm), StoredTempo(ShownPanelMemory()));
        EXPECT_EQ(test.bpm, f.m_panelTempo->GetValue());
    }
}

TEST_F(PanelPageTest, ChoosingAPanelReadsShowsAndSelectsItWithoutWriting)
{
    TramvelMain& f = Frame();
    const tramvel_sim::Bytes globals = Memory(GLOBAL_OPTIONS_ADDRESS, GLOBAL_OPTIONS_SIZE);

    EXPECT_TRUE(tramvel_test::SelectComboItem(f.m_panelSelect, OTHER_PANEL));

    const int base = PanelAddress(OTHER_PANEL);
    const std::vector<std::string> traffic = {
        wxString::Format("B0 %04X", base).ToStdString(),
        wxString::Format("B0 %04X", base + 32).ToStdString(),
        wxString::Format("B0 %04X", base + 64).ToStdString(),
        wxString::Format("B0 %04X", base + 96).ToStdString(),
        "B5 9 1 0",
    };
    EXPECT_EQ(traffic, Traffic());
    EXPECT_EQ(OTHER_PANEL, f.m_currentPanel);
    EXPECT_EQ("9", f.m_panelIdLabel->GetLabel());
    EXPECT_EQ(OTHER_PANEL, f.m_panel.GetIndex());
    // The mode and the panel reach the controller with the next global write.
    EXPECT_EQ(EDITOR_MODE_PANEL, f.m_globalOptions.GetMode());
    EXPECT_EQ(OTHER_PANEL, f.m_globalOptions.GetLastPanel());
    EXPECT_EQ(globals, Memory(GLOBAL_OPTIONS_ADDRESS, GLOBAL_OPTIONS_SIZE));
}

TEST_F(PanelPageTest, ChoosingThePanelOnShowDropsChangesThatNeverReachedTheController)
{
    TramvelMain& f = Frame();
    // The link keeps the controller when a write only sends nothing.
    Model().FailCommand(CMD_WRITE_MEMORY, tramvel_sim::Fault::WriteFails(0));
    tramvel_test::SetSpin(f.m_panelExpCc, 99); // held, but its write fails
    ASSERT_EQ(99, f.m_panel.GetExpCc());
    ASSERT_EQ(11, ShownPanelMemory()[PanelOffset::EXP_CC]);

    tramvel_test::SelectComboItem(f.m_panelSelect, PANEL);

    EXPECT_EQ(11, f.m_panel.GetExpCc());
    EXPECT_EQ(11, f.m_panelExpCc->GetValue());
}

// A choice of no item (-1) changes nothing; were it taken as a panel, the
// next edit would land 128 bytes below panel 0, in set list 63.
TEST_F(PanelPageTest, NoItemChosenChangesNothing)
{
    TramvelMain& f = Frame();
    const tramvel_sim::Bytes list63 = Memory(ListAddress(LIST_COUNT - 1), LIST_RECORD_SIZE);

    EXPECT_TRUE(tramvel_test::SelectComboItem(f.m_panelSelect, wxNOT_FOUND));
    EXPECT_TRUE(Traffic().empty());
    EXPECT_EQ(PANEL, f.m_currentPanel);

    tramvel_test::SetSpin(f.m_panelExpMax, 100);
    EXPECT_EQ(PanelWriteTraffic(PANEL), Traffic());
    EXPECT_EQ(100, ShownPanelMemory()[PanelOffset::EXP_MAX]);
    EXPECT_EQ(list63, Memory(ListAddress(LIST_COUNT - 1), LIST_RECORD_SIZE));
}

// A panel that cannot be read is not chosen: the panel on show stays the
// current one, its ID box shows it again, and the next edit goes to it.
TEST_F(PanelPageTest, PanelThatCannotBeReadLeavesThePanelOnShowCurrent)
{
    TramvelMain& f = Frame();
    const tramvel_sim::Bytes other = Memory(PanelAddress(OTHER_PANEL), PANEL_RECORD_SIZE);
    Model().FailCommand(CMD_READ_MEMORY, tramvel_sim::Fault::NoReply());

    tramvel_test::SelectComboItem(f.m_panelSelect, OTHER_PANEL);

    EXPECT_EQ(PANEL, f.m_currentPanel);
    EXPECT_EQ(PANEL, f.m_panelSelect->GetSelection());
    EXPECT_EQ(f.m_panelSelect->GetString(PANEL), f.m_panelSelect->GetValue());
    EXPECT_EQ("5", f.m_panelIdLabel->GetLabel());
    EXPECT_EQ(PANEL, f.m_globalOptions.GetLastPanel());
    EXPECT_EQ("B5 5 1 0", Traffic().back()) << "the controller is told the panel on show";

    Model().ClearRequests();
    tramvel_test::SetSpin(f.m_panelExpMin, 1);
    EXPECT_EQ(PanelWriteTraffic(PANEL), Traffic());
    EXPECT_EQ(1, ShownPanelMemory()[PanelOffset::EXP_MIN]);
    EXPECT_EQ(other, Memory(PanelAddress(OTHER_PANEL), PANEL_RECORD_SIZE));
}

} // namespace
