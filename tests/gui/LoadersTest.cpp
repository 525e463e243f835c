// The loaders: names into every control that lists items, records into the
// held copies and the page controls, on good, partial and failed reads; the
// current index moving only with a good load.
#include "support/MainFrameFixture.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <functional>

namespace {

using tramvel_sim::Fault;

// Pads by wxString length to `width` characters, by default the width of most names. Expected
// texts here are the names as the controls show them.
wxString Padded(const wxString& name, std::size_t width = NAME_LENGTH)
{
    return name + wxString(' ', width - name.length());
}

class LoadersTest : public tramvel_test::MainFrameTest {
protected:
    // Every name slot holds a name of its own, so a name in the wrong
    // place shows.
    static void PutAllNames()
    {
        // Each slot gets a name carrying its own index. Macro names use the short "M%d" form
        // because the macro name field is narrower.
        for (int i = 0; i < SCENE_COUNT; ++i)
            PutScene(i, Named<SceneRecord>(wxString::Format("Scene name %d", i)));
        for (int i = 0; i < LIST_COUNT; ++i)
            PutList(i, Named<ListRecord>(wxString::Format("List name %d", i)));
        for (int i = 0; i < MACRO_COUNT; ++i)
            PutMacro(i, Named<MacroRecord>(wxString::Format("M%d", i)));
        for (int i = 0; i < PANEL_COUNT; ++i)
            PutPanel(i, Named<PanelRecord>(wxString::Format("Panel name %d", i)));
    }

    // The record of `address` with the bytes behind its name made distinct.
    static void Scribble(int address, int from, int to)
    {
        tramvel_sim::Bytes bytes = Memory(address, to);
        for (int i = from; i < to; ++i)
            bytes[i] = static_cast<std::uint8_t>(0x40 + i);
        Model().SetMemory(address, bytes);
    }
};

TEST_F(LoadersTest, InitialReadFillsEveryListOfNames)
{
    PutAllNames();
    TramvelMain& f = CreateFrame();

    // Builds the expected item strings: each formatted name padded to the kind's field width, one
    // per slot.
    const auto names = [](const char* pattern, int count, std::size_t width) {
        std::vector<wxString> texts;
        for (int i = 0; i < count; ++i)
            texts.push_back(Padded(wxString::Format(pattern, i), width));
        return texts;
    };
    const std::vector<wxString> scenes = names("Scene name %d", SCENE_COUNT, NAME_LENGTH);
    const std::vector<wxString> macros = names("M%d", MACRO_COUNT, MACRO_NAME_LENGTH);
    // Scene names must fill all three scene lists identically.
    for (wxItemContainerImmutable* c :
         std::initializer_list<wxItemContainerImmutable*>{f.m_sceneSelect, f.m_globalFavoriteScene,
                                                          f.m_listValueName})
        EXPECT_EQ(scenes, ItemTexts(c));
    EXPECT_EQ(names("List name %d", LIST_COUNT, NAME_LENGTH), ItemTexts(f.m_listSelect));
    EXPECT_EQ(names("Panel name %d", PANEL_COUNT, NAME_LENGTH), ItemTexts(f.m_panelSelect));
    // Macro names must fill all eleven macro choices identically.
    for (wxItemContainerImmutable* c : std::initializer_list<wxItemContainerImmutable*>{
             f.m_macroSelect, f.m_sceneMacroId, f.m_panelSetupId, f.m_fs1MacroOn, f.m_fs2MacroOn,
             f.m_fs3MacroOn, f.m_fs4MacroOn, f.m_fs1MacroOff, f.m_fs2MacroOff, f.m_fs3MacroOff,
             f.m_fs4MacroOff})
        EXPECT_EQ(macros, ItemTexts(c));

    // Item 0 of each kind is on show, with its name in its ID box.
    EXPECT_EQ(Padded("Scene name 0"), f.m_sceneSelect->GetValue());
    EXPECT_EQ(Padded("List name 0"), f.m_listSelect->GetValue());
    EXPECT_EQ(Padded("M0", MACRO_NAME_LENGTH), f.m_macroSelect->GetValue());
    EXPECT_EQ(Padded("Panel name 0"), f.m_panelSelect->GetValue());
}

TEST_F(LoadersTest, NamesAsTheirBytesGiveThem)
{
    PutScene(0, Named<SceneRecord>("Intro"));
    // A 32-byte name with no blank behind it.
    PutScene(1, Named<SceneRecord>("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"));
    // An e-acute whose second byte would lie behind the field: left out.
    PutScene(2, Named<SceneRecord>(""));
    // Takes scene 2's 64-byte record so one byte can be changed in place.
    tramvel_sim::Bytes cut = Memory(SceneAddress(2), 64);
    // Byte 3 + 31 is treated as the last byte of the name field. It gets the lead byte of a
    // two-byte letter whose second byte would lie outside the field.
    cut[3 + 31] = 0xC3;
    Model().SetMemory(SceneAddress(2), cut);
    PutMacro(0, Named<MacroRecord>(wxString::FromUTF8("Caf\xC3\xA9")));
    TramvelMain& f = CreateFrame();

    EXPECT_EQ(Padded("Intro"), f.m_sceneSelect->GetString(0));
    EXPECT_EQ(Padded("Intro"), f.m_globalFavoriteScene->GetString(0));
    EXPECT_EQ(Padded("Intro"), f.m_listValueName->GetString(0));
    // A name that fills the field has no padding.
    EXPECT_EQ("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", f.m_sceneSelect->GetString(1));
    // The incomplete letter is dropped, leaving the 31 blanks before it.
    EXPECT_EQ(wxString(' ', 31), f.m_sceneSelect->GetString(2));
    // "Caf" plus the two-byte letter takes 5 bytes of the macro field, so 5 blanks follow although
    // the name has 4 characters. Padding follows bytes, not characters.
    EXPECT_EQ(wxString::FromUTF8("Caf\xC3\xA9") + wxString(' ', 5), f.m_macroSelect->GetString(0));
}

// An item whose read comes back short keeps the text it had; the loop goes
// on with the next item.
TEST_F(LoadersTest, NameLoadersKeepTheTextOfAFailedRead)
{
    struct Case {
        const char* kind;
        std::function<void(TramvelMain&)> load;
        // Number of read requests one item's name load sends. The request numbers failed below and
        // the final count both rely on it.
        int blocksPerItem;
        std::size_t width;
        std::function<wxComboBox*(TramvelMain&)> box;
        std::function<void(int, const wxString&)> put;
    };
    const Case cases[] = {
        {"scenes", &TramvelMain::LoadSceneNames, 2, NAME_LENGTH,
         [](TramvelMain& f) { return f.m_sceneSelect; },
         [](int i, const wxString& n) { PutScene(i, Named<SceneRecord>(n)); }},
        {"lists", &TramvelMain::LoadListNames, 4, NAME_LENGTH,
         [](TramvelMain& f) { return f.m_listSelect; },
         [](int i, const wxString& n) { PutList(i, Named<ListRecord>(n)); }},
        {"macros", &TramvelMain::LoadMacroNames, 2, MACRO_NAME_LENGTH,
         [](TramvelMain& f) { return f.m_macroSelect; },
         [](int i, const wxString& n) { PutMacro(i, Named<MacroRecord>(n)); }},
        {"panels", &TramvelMain::LoadPanelNames, 4, NAME_LENGTH,
         [](TramvelMain& f) { return f.m_panelSelect; },
         [](int i, const wxString& n) { PutPanel(i, Named<PanelRecord>(n)); }},
    };
    // Six items per kind hold "Old" names before the frame is built, so the frame's first read
    // shows them.
    for (int i = 0; i < 6; ++i) {
        for (const Case& c : cases)
            c.put(i, wxString::Format("Old %d", i));
    }
    TramvelMain& f = CreateFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Memory then gets "New" names, which only the explicit load below can bring into the box.
        for (int i = 0; i < 6; ++i)
            c.put(i, wxString::Format("New %d", i));
        // Item 3's last block gets no answer, item 4's first a wrong one.
        Model().ClearRequests();
        // Requests count from 0 after the clear, each item taking blocksPerItem of them. With 2
        // blocks, items 0 to 3 use requests 0 to 7, so request 7 is item 3's last block and
        // request 8 is item 4's first.
        Model().FailRequest(4 * c.blocksPerItem - 1, Fault::NoReply());
        Model().FailRequest(4 * c.blocksPerItem, Fault::WrongReplyCode(0x00));
        c.load(f);
        wxComboBox* box = c.box(f);
        // Items before and after the failed ones take the new names, while items 3 and 4 keep the
        // old ones.
        EXPECT_EQ(Padded("New 2", c.width), box->GetString(2));
        EXPECT_EQ(Padded("Old 3", c.width), box->GetString(3));
        EXPECT_EQ(Padded("Old 4", c.width), box->GetString(4));
        EXPECT_EQ(Padded("New 5", c.width), box->GetString(5));
        // The loop went on to the last item.
        EXPECT_EQ(static_cast<int>(box->GetCount()) * c.blocksPerItem,
                  Model().CountRequests(CMD_READ_MEMORY));
    }
}

// A record loader changes nothing unless the read gave the whole record:
// for each kind, each block failing in turn, then the whole read.
TEST_F(LoadersTest, RecordLoadersUseOnlyWholeRecords)
{
    struct Case {
        const char* kind;
        std::function<bool(TramvelMain&)> load; // item 3, or the global options
        int address;
        int size;
        std::function<wxString(TramvelMain&)> shown; // some controls as text
        // The held copy of the record as raw bytes.
        std::function<std::vector<std::uint8_t>(TramvelMain&)> held;
    };
    const Case cases[] = {
        {"global options", [](TramvelMain& f) { return f.LoadGlobalOptions(); }, GLOBAL_OPTIONS_ADDRESS,
         32,
         [](TramvelMain& f) {
             return wxString::Format("%d %d %d", f.m_globalMidiInChannel->GetValue(),
                                     f.m_globalExpCalMax->GetValue(), f.m_globalTapCc->GetValue());
         },
         [](TramvelMain& f) { return tramvel_test::BytesOf(f.m_globalOptions); }},
        {"scene", [](TramvelMain& f) { return f.LoadScene(3); }, SceneAddress(3), 64,
         [](TramvelMain& f) {
             return f.m_sceneIdLabel->GetLabel() + wxString::Format(" %d %g", f.m_sceneExpMax->GetValue(),
                                                                     f.m_sceneTempo->GetValue());
         },
         [](TramvelMain& f) { return tramvel_test::BytesOf(f.m_scene); }},
        {"list", [](TramvelMain& f) { return f.LoadList(3); }, ListAddress(3), 128,
         [](TramvelMain& f) {
             return f.m_listIdLabel->GetLabel() +
                    wxString::Format(" %u %zu", f.m_listEntriesBox->GetCount(), f.m_listEntries->size());
         },
         [](TramvelMain& f) { return tramvel_test::BytesOf(f.m_list); }},
        {"macro", [](TramvelMain& f) { return f.LoadMacro(3); }, MacroAddress(3), 64,
         [](TramvelMain& f) {
             return f.m_macroIdLabel->GetLabel() + wxString::Format(" %u %zu", f.m_macroMessagesBox->GetCount(),
                                                                     f.m_macroMessages.size());
         },
         [](TramvelMain& f) { return tramvel_test::BytesOf(f.m_macro); }},
        {"panel", [](TramvelMain& f) { return f.LoadPanel(3); }, PanelAddress(3), 128,
         [](TramvelMain& f) {
             return f.m_panelIdLabel->GetLabel() + " " + f.m_fs4Name->GetValue() +
                    wxString::Format(" %d", f.m_fs4OffD1->GetValue());
         },
         [](TramvelMain& f) { return tramvel_test::BytesOf(f.m_panel); }},
    };

    TramvelMain& f = CreateFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Bytes that every one of the controls above shows differently.
        tramvel_sim::Bytes record(c.size);
        // Values cycle from 1 to 7 and are never 0.
        for (int i = 0; i < c.size; ++i)
            record[i] = static_cast<std::uint8_t>(i % 7 + 1);
        record[c.size - 1] = 3; // a set list's count, a macro's count
        Model().SetMemory(c.address, record);
        // Snapshots taken before any load, to compare with after each failed one.
        const wxString shownBefore = c.shown(f);
        const auto heldBefore = c.held(f);

        // One failing run per 32-byte block: 1 for the global options, 2 for 64-byte records, 4
        // for 128-byte records. The request numbered `block` gets no reply.
        for (int block = 0; block < c.size / 32; ++block) {
            Model().FailRequest(block, Fault::NoReply());
            // The load reports failure, and neither the controls nor the held copy change.
            EXPECT_FALSE(c.load(f)) << "block " << block;
            EXPECT_EQ(shownBefore, c.shown(f)) << "block " << block;
            EXPECT_EQ(heldBefore, c.held(f)) << "block " << block;
        }
        // With the controller unplugged, the whole read fails.
        Unplug();
        EXPECT_FALSE(c.load(f));
        EXPECT_EQ(shownBefore, c.shown(f));
        Plug();

        // With every block answered, the load succeeds and the controls change.
        EXPECT_TRUE(c.load(f));
        EXPECT_NE(shownBefore, c.shown(f));
        std::vector<std::uint8_t> expected(record.begin(), record.end());
        if (c.address != GLOBAL_OPTIONS_ADDRESS)
            expected[2] = 3; // the slot's own index, whatever the controller held
        EXPECT_EQ(expected, c.held(f));
    }
}

TEST_F(LoadersTest, SceneValuesReachTheirControls)
{
    SceneRecord scene;
    scene.SetExpCc(0x7F);
    scene.SetExpMin(3);
    scene.SetExpMax(120);
    scene.SetMessageType(SCENE_MESSAGE_MACRO);
    scene.SetMacroId(126);
    scene.SetClockEnable(true);
    scene.SetMidiChannel(MIDI_CHANNEL_USE_DEFAULT);
    scene.SetTempo(123.5);
    PutScene(4, scene);
    SceneRecord odd;
    odd.SetExpCc(0xFF);      // signed: -1, which the spin raises to 0
    odd.SetMidiChannel(0xFF); // signed: -1, no channel
    odd.SetMessageType(7);   // no such item
    odd.SetTempo(500);
    PutScene(5, odd);
    TramvelMain& f = CreateFrame();

    ASSERT_TRUE(f.LoadScene(4));
    EXPECT_EQ("4", f.m_sceneIdLabel->GetLabel());
    // 0x7F is read as 127.
    EXPECT_EQ(127, f.m_sceneExpCc->GetValue());
    EXPECT_EQ(3, f.m_sceneExpMin->GetValue());
    EXPECT_EQ(120, f.m_sceneExpMax->GetValue());
    EXPECT_EQ(SCENE_MESSAGE_MACRO, f.m_sceneMessageType->GetSelection());
    // Macro ID 126 selects item 126 of the macro choice.
    EXPECT_EQ(126, f.m_sceneMacroId->GetSelection());
    // MIDI_CHANNEL_USE_DEFAULT selects item 16 of the channel choice.
    EXPECT_EQ(16, f.m_sceneMidiChannel->GetSelection());
    EXPECT_DOUBLE_EQ(123.5, f.m_sceneTempo->GetValue());
    EXPECT_TRUE(f.m_sceneClockEnable->GetValue());

    ASSERT_TRUE(f.LoadScene(5));
    // A raw 0xFF becomes -1, which the spin raises to its minimum of 0.
    EXPECT_EQ(0, f.m_sceneExpCc->GetValue());
    EXPECT_EQ(wxNOT_FOUND, f.m_sceneMidiChannel->GetSelection());
    EXPECT_EQ(wxNOT_FOUND, f.m_sceneMessageType->GetSelection());
    // Clock enable is unset in the odd record, so the box goes back to unchecked after scene 4 had
    // checked it.
    EXPECT_FALSE(f.m_sceneClockEnable->GetValue());
    // The box shows what it can; the held copy keeps the controller's value.
    EXPECT_DOUBLE_EQ(400, f.m_sceneTempo->GetValue());
    // The held copy keeps 500 although the tempo control shows 400.
    EXPECT_FLOAT_EQ(500.0f, f.m_scene.GetTempo());
}

TEST_F(LoadersTest, GlobalOptionsReachTheirControls)
{
    GlobalOptionsRecord g;
    g.SetMidiInChannel(15);
    g.SetMidiOutChannel(0);
    g.SetFavoriteScene(127);
    g.SetExpCalMin(5);
    g.SetExpCalMax(1000);
    g.SetLargeDigits(true);
    g.SetSceneNamesFromLinkbox(true);
    g.SetFavoriteTap(FAVORITE_TAP_TAP_TEMPO);
    g.SetTapCcEnable(true);
    g.SetTapCc(64);
    g.SetExtSwitch1(EXT_SWITCH_TAP_TEMPO);
    g.SetExtSwitch2(EXT_SWITCH_MODE_SELECT);
    PutGlobalOptions(g);
    TramvelMain& f = CreateFrame();

    // Channels are stored 0-based and shown 1-based: 15 shows as 16, and 0 as 1.
    EXPECT_EQ(16, f.m_globalMidiInChannel->GetValue());
    EXPECT_EQ(1, f.m_globalMidiOutChannel->GetValue());
    EXPECT_EQ(127, f.m_globalFavoriteScene->GetSelection());
    EXPECT_EQ(5, f.m_globalExpCalMin->GetValue());
    EXPECT_EQ(1000, f.m_globalExpCalMax->GetValue());
    EXPECT_TRUE(f.m_globalLargeDigits->GetValue());
    EXPECT_TRUE(f.m_globalSceneNamesFromLinkbox->GetValue());
    // These tap and ext switch values land at choice items 1, 3 and 2.
    EXPECT_EQ(1, f.m_globalFavoriteTap->GetSelection());
    EXPECT_TRUE(f.m_globalTapCcEnable->GetValue());
    EXPECT_EQ(64, f.m_globalTapCc->GetValue());
    EXPECT_EQ(3, f.m_globalExtSwitch1->GetSelection());
    EXPECT_EQ(2, f.m_globalExtSwitch2->GetSelection());

    // 0xFF in a signed byte: the channel spin goes to its minimum, the
    // choice shows nothing. A flag counts when it is not 0.
    g.SetMidiInChannel(0xFF);
    g.SetExtSwitch1(0xFF);
    tramvel_sim::Bytes bytes = tramvel_test::BytesOf(g);
    // 0x80 in the large-digits byte.
    bytes[GlobalOptionsOffset::LARGE_DIGITS] = 0x80;
    // The bytes are written raw so the altered flag byte reaches memory unchanged.
    Model().SetMemory(GLOBAL_OPTIONS_ADDRESS, bytes);
    ASSERT_TRUE(f.LoadGlobalOptions());
    // -1 shown 1-based would be 0, which is below the spin's minimum, so the spin shows 1.
    EXPECT_EQ(1, f.m_globalMidiInChannel->GetValue());
    EXPECT_EQ(wxNOT_FOUND, f.m_globalExtSwitch1->GetSelection());
    EXPECT_TRUE(f.m_globalLargeDigits->GetValue());
}

TEST_F(LoadersTest, PanelAndFootswitchValuesReachTheirControls)
{
    PanelRecord panel = Named<PanelRecord>("Live");
    panel.SetSetupEnable(true);
    panel.SetSetupMacroId(9);
    panel.SetExpCc(11);
    panel.SetExpMin(12);
    panel.SetExpMax(13);
    panel.SetTapEnable(true);
    panel.SetClockEnable(false);
    panel.SetTempo(98.25);
    panel.SetMidiChannel(4);
    // Every footswitch gets distinct values derived from its number, so a swapped control shows as
    // a mismatch.
    for (int n = 1; n <= FOOTSWITCH_COUNT; ++n) {
        FootswitchRecord fs;
        fs.SetName(wxString::Format("F%d", n));
        fs.SetMessageType(n + 3);
        fs.SetMidiChannel(n + 8);
        fs.SetOnData0(10 * n + 0);
        fs.SetOnData1(10 * n + 1);
        fs.SetOffData0(10 * n + 2);
        fs.SetOffData1(10 * n + 3);
        fs.SetAction(n - 1);
        fs.SetState(n % 2);
        fs.SetMacroOn(100 + n);
        fs.SetMacroOff(110 + n);
        panel.SetFootswitch(n, fs);
    }
    PutPanel(0, panel);
    // Panel 0 is on show after the frame's first load, so no ShowItem call is needed.
    TramvelMain& f = CreateFrame();

    EXPECT_TRUE(f.m_panelSetupEnable->GetValue());
    EXPECT_EQ(9, f.m_panelSetupId->GetSelection());
    EXPECT_EQ(11, f.m_panelExpCc->GetValue());
    EXPECT_EQ(12, f.m_panelExpMin->GetValue());
    EXPECT_EQ(13, f.m_panelExpMax->GetValue());
    EXPECT_TRUE(f.m_panelTapEnable->GetValue());
    EXPECT_FALSE(f.m_panelClockEnable->GetValue());
    EXPECT_DOUBLE_EQ(98.25, f.m_panelTempo->GetValue());
    // The panel channel is a choice, and stored 4 selects item 4.
    EXPECT_EQ(4, f.m_panelMidiChannel->GetSelection());
    for (int n = 1; n <= FOOTSWITCH_COUNT; ++n) {
        SCOPED_TRACE(n);
        const TramvelMain::FootswitchControls c = f.GetFootswitchControls(n);
        // The stored name "F1" comes back with one blank of padding.
        EXPECT_EQ(wxString::Format("F%d ", n), c.name->GetValue());
        EXPECT_EQ(n + 3, c.message->GetSelection());
        // The footswitch channel is a spin that shows the stored value plus one: n + 8 shows as n
        // + 9.
        EXPECT_EQ(n + 9, c.channel->GetValue());
        EXPECT_EQ(10 * n + 0, c.onData0->GetValue());
        EXPECT_EQ(10 * n + 1, c.onData1->GetValue());
        EXPECT_EQ(10 * n + 2, c.offData0->GetValue());
        EXPECT_EQ(10 * n + 3, c.offData1->GetValue());
        EXPECT_EQ(n - 1, c.action->GetSelection());
        EXPECT_EQ(n % 2, c.state->GetSelection());
        EXPECT_EQ(100 + n, c.macroOn->GetSelection());
        EXPECT_EQ(110 + n, c.macroOff->GetSelection());
    }
}

TEST_F(LoadersTest, SetListEntriesAndTheirRows)
{
    for (int i = 0; i < 10; ++i)
        PutScene(i, Named<SceneRecord>(wxString::Format("S%d", i)));
    // Count 4, entry bytes 5, 200, 7, 9: the 200 names no scene.
    ListRecord list = Named<ListRecord>("Gig");
    list.SetEntries({5, 200, 7, 9});
    PutList(0, list);
    TramvelMain& f = CreateFrame();

    // Entry 200 is dropped from the held entries, leaving 3 of the 4.
    ASSERT_EQ(3u, f.m_listEntries->size());
    EXPECT_EQ(5, (*f.m_listEntries)[0]);
    EXPECT_EQ(7, (*f.m_listEntries)[1]);
    EXPECT_EQ(9, (*f.m_listEntries)[2]);
    // The value box selects scene 5, the first entry.
    EXPECT_EQ(5, f.m_listValueName->GetSelection());
    ASSERT_EQ(3u, f.m_listEntriesBox->GetCount());
    EXPECT_EQ("5: " + Padded("S5"), f.m_listEntriesBox->GetString(0));
    EXPECT_EQ("9: " + Padded("S9"), f.m_listEntriesBox->GetString(2));
    // No row is selected after a load.
    EXPECT_EQ(wxNOT_FOUND, f.m_listEntriesBox->GetSelection());

    // Only `count` entries count, the older ones behind them do not.
    list.SetEntries({1, 2, 3, 4, 5, 6});
    // Six entries and then one. The record's count is 1, and the load takes just that entry.
    list.SetEntries({8});
    PutList(1, list);
    ASSERT_TRUE(f.LoadList(1));
    ASSERT_EQ(1u, f.m_listEntries->size());
    EXPECT_EQ(8, f.m_listValueName->GetSelection());

    // An empty list: no rows, and Item Value keeps its scene.
    PutList(2, Named<ListRecord>("Empty"));
    ASSERT_TRUE(f.LoadList(2));
    EXPECT_TRUE(f.m_listEntries->empty());
    EXPECT_EQ(0u, f.m_listEntriesBox->GetCount());
    // An empty list gives the value box nothing to select, so it keeps scene 8 from list 1.
    EXPECT_EQ(8, f.m_listValueName->GetSelection());

    // A count above 90 takes the 90 entry bytes and nothing of the name.
    tramvel_sim::Bytes bytes(LIST_RECORD_SIZE, 0x41);
    std::fill(bytes.begin() + ListOffset::NAME, bytes.end(), 0x42);
    bytes[ListOffset::COUNT] = 200;
    Model().SetMemory(ListAddress(3), bytes);
    ASSERT_TRUE(f.LoadList(3));
    // Exactly 90 entries are taken, all 0x41, so no 0x42 byte from the name area becomes an entry.
    EXPECT_EQ(std::vector<int>(90, 0x41), std::vector<int>(f.m_listEntries->begin(), f.m_listEntries->end()));
    EXPECT_EQ(90u, f.m_listEntriesBox->GetCount());
}

// An entry above 127 (which only an import brings) shows its number alone.
TEST_F(LoadersTest, ListRowOfAnEntryThatNamesNoScene)
{
    PutScene(5, Named<SceneRecord>("Five"));
    TramvelMain& f = CreateFrame();
    // The entries are filled by hand because the loader drops an entry of 200.
    f.m_listEntries->Clear();
    f.m_listEntries->Add(200);
    f.m_listEntries->Add(5);
    f.RefreshListItems();
    ASSERT_EQ(2u, f.m_listEntriesBox->GetCount());
    // Entry 200 names no scene, so the row has its number, the colon and the blank, and no name.
    EXPECT_EQ("200: ", f.m_listEntriesBox->GetString(0));
    EXPECT_EQ("5: " + Padded("Five"), f.m_listEntriesBox->GetString(1));
}

TEST_F(LoadersTest, MacroMessagesAndTheirRows)
{
    MacroRecord macro = Named<MacroRecord>("Intro");
    // Three messages of three, two and one bytes: a controller change, a program change and a
    // single Start byte.
    macro.SetData({0xB0, 0x07, 0x40, 0xC1, 0x05, 0xFA});
    PutMacro(0, macro);
    TramvelMain& f = CreateFrame();

    ASSERT_EQ(3u, f.m_macroMessages.size());
    ASSERT_EQ(3u, f.m_macroMessagesBox->GetCount());
    // Status 0xB0 shows as channel 1 and 0xC1 as channel 2, with the data bytes in decimal.
    EXPECT_EQ("Continuous Controller Ch. 1 7 64", f.m_macroMessagesBox->GetString(0));
    EXPECT_EQ("Program Change Ch. 2 5", f.m_macroMessagesBox->GetString(1));
    EXPECT_EQ("Start", f.m_macroMessagesBox->GetString(2));
    EXPECT_EQ(wxNOT_FOUND, f.m_macroMessagesBox->GetSelection());

    // Choosing macro 9 when its read fails keeps macro 0 on show.
    Model().FailRequest(1, Fault::NoReply());
    EXPECT_FALSE(f.ShowItem(ItemKind::Macro, 9));
    EXPECT_EQ(3u, f.m_macroMessages.size());
    EXPECT_EQ(3u, f.m_macroMessagesBox->GetCount());
    // The held macro and its label stay at index 0.
    EXPECT_EQ(0, f.m_macro.GetIndex());
    EXPECT_EQ("0", f.m_macroIdLabel->GetLabel());
    // A load sends no select command.
    EXPECT_EQ(0, Model().CountRequests(CMD_SELECT_SCENE) + Model().CountRequests(CMD_SELECT_LIST) +
                     Model().CountRequests(CMD_SELECT_PANEL));
}

// The current index moves only with a good load; the ID box then selects the
// item that is on show.
TEST_F(LoadersTest, CurrentIndexMovesOnlyWithAGoodLoad)
{
    // Member pointers let one loop reach each kind's current index, ID box and ID label.
    struct Kind {
        const char* name;
        ItemKind kind;
        int TramvelMain::*current;
        wxComboBox* TramvelMain::*box;
        wxStaticText* TramvelMain::*label;
    };
    const Kind kinds[] = {
        {"scene", ItemKind::Scene, &TramvelMain::m_currentScene, &TramvelMain::m_sceneSelect,
         &TramvelMain::m_sceneIdLabel},
        {"list", ItemKind::List, &TramvelMain::m_currentList, &TramvelMain::m_listSelect,
         &TramvelMain::m_listIdLabel},
        {"macro", ItemKind::Macro, &TramvelMain::m_currentMacro, &TramvelMain::m_macroSelect,
         &TramvelMain::m_macroIdLabel},
        {"panel", ItemKind::Panel, &TramvelMain::m_currentPanel, &TramvelMain::m_panelSelect,
         &TramvelMain::m_panelIdLabel},
    };
    PutAllNames();
    TramvelMain& f = CreateFrame();
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        wxComboBox* box = f.*k.box;
        // A good load moves the current index to 6 and selects item 6 in the box.
        ASSERT_TRUE(f.ShowItem(k.kind, 6));
        EXPECT_EQ(6, f.*k.current);
        EXPECT_EQ(6, box->GetSelection());
        EXPECT_EQ(box->GetString(6), box->GetValue());

        // The user picks item 9, whose read fails.
        box->SetSelection(9);
        // The first read request gets no reply, so the load of item 9 fails.
        Model().FailRequest(0, Fault::NoReply());
        EXPECT_FALSE(f.ShowItem(k.kind, 9));
        EXPECT_EQ(6, f.*k.current);
        // After the failed show, the box goes back to item 6 with its name as the value, and the
        // label still reads 6.
        EXPECT_EQ(6, box->GetSelection());
        EXPECT_EQ(box->GetString(6), box->GetValue());
        EXPECT_EQ("6", (f.*k.label)->GetLabel());
    }
}

} // namespace
