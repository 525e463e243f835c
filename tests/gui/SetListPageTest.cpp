// The set-list page against the simulated controller: choosing a list, and
// Item Value, Add, Remove and Insert with the entries, the selected row, the
// record bytes and the commands that follow each of them.
#include "PageTest.h"

#include "support/MainFrameFixture.h"

namespace {

using namespace tramvel_test;
using tramvel_sim::Bytes;
using tramvel_sim::Fault;

constexpr int LIST = 2;

// A set-list record with `entries`; the entry bytes behind them hold older
// entries (0x55), which a write must leave alone, as it must the bytes that
// the editor does not edit.
Bytes ListBytes(const std::vector<int>& entries)
{
    ListRecord named;
    named.SetName("Set A");
    Bytes bytes = BytesOf(named);
    bytes[0] = 0xA0;
    bytes[1] = 0xA1;
    bytes[2] = LIST;
    std::fill(bytes.begin() + 3, bytes.begin() + 93, 0x55);
    std::copy(entries.begin(), entries.end(), bytes.begin() + 3);
    bytes[125] = static_cast<uint8_t>(entries.size());
    bytes[126] = 0xC6;
    bytes[127] = 0xC7;
    return bytes;
}

// `bytes` after a write of `entries`: those and their count, nothing else.
Bytes WithEntries(Bytes bytes, const std::vector<int>& entries)
{
    std::copy(entries.begin(), entries.end(), bytes.begin() + 3);
    bytes[125] = static_cast<uint8_t>(entries.size());
    return bytes;
}

// `count` entries, then `last` when it is given.
std::vector<int> Scenes(int count, int last = wxNOT_FOUND)
{
    std::vector<int> scenes;
    for (int i = 0; i < count; ++i)
        scenes.push_back(i % SCENE_COUNT);
    if (last != wxNOT_FOUND)
        scenes.push_back(last);
    return scenes;
}

const std::vector<std::string> LIST_WRITE =
    Blocks(CMD_WRITE_MEMORY, ListAddress(LIST), LIST_RECORD_SIZE) + std::vector<std::string>{"B3 2 1"};

class SetListPageTest : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        for (const auto& [scene, name] : {std::pair<int, const char*>{3, "Intro"}, {7, "Verse"},
                                          {9, "Chorus"}, {12, "Bridge"}})
            PutScene(scene, Named<SceneRecord>(name));
        Model().SetMemory(ListAddress(4), ListBytes({9, 3}));
        CreateFrame();
    }

    // List 2 with `entries` read afresh and chosen, then the rows and the
    // Item Value scene set as the user left them, and the log cleared.
    TramvelMain& ShowList(const std::vector<int>& entries, int row, int scene)
    {
        TramvelMain& f = Frame();
        Model().SetMemory(ListAddress(LIST), ListBytes(entries));
        SelectComboItem(f.m_listSelect, LIST);
        if (row != wxNOT_FOUND)
            f.m_listEntriesBox->SetSelection(row);
        f.m_listValueName->SetSelection(scene);
        Model().ClearRequests();
        return f;
    }

    static std::vector<int> Entries(const TramvelMain& f)
    {
        return std::vector<int>(f.m_listEntries->begin(), f.m_listEntries->end());
    }
};

enum class Action { ItemValue, Add, Remove, Insert };

struct EntryEdit {
    const char* what;
    std::vector<int> entries;
    int row;   // selected before, wxNOT_FOUND for none
    int scene; // chosen in Item Value, wxNOT_FOUND for none
    Action action;
    std::vector<int> after;
    int rowAfter;
    bool written;
    bool skips;
};

TEST_F(SetListPageTest, EntryActions)
{
    const int none = wxNOT_FOUND;
    const EntryEdit edits[] = {
        {"Remove the middle row", {3, 7, 9}, 1, none, Action::Remove, {3, 9}, 0, true, true},
        {"Remove the first row", {3, 7, 9}, 0, none, Action::Remove, {7, 9}, 0, true, true},
        {"Remove the last row", {3, 7, 9}, 2, none, Action::Remove, {3, 7}, 1, true, true},
        {"Remove the only entry", {3}, 0, none, Action::Remove, {3}, 0, false, true},
        {"Remove without a row", {3, 7}, none, none, Action::Remove, {3, 7}, none, false, true},
        {"Insert before row 1", {3, 7}, 1, 12, Action::Insert, {3, 12, 7}, 1, true, true},
        {"Insert before row 0", {3, 7}, 0, 12, Action::Insert, {12, 3, 7}, 0, true, true},
        {"Insert without a row", {3, 7}, none, 12, Action::Insert, {3, 7}, none, false, true},
        {"Insert without a scene", {3, 7}, 1, none, Action::Insert, {3, 7}, 1, false, true},
        {"Insert into a full list", Scenes(90), 5, 12, Action::Insert, Scenes(90), 5, false, true},
        {"Item Value on row 1", {3, 7}, 1, 12, Action::ItemValue, {3, 12}, 1, true, true},
        {"Item Value without a row", {3, 7}, none, 12, Action::ItemValue, {3, 7}, none, false, true},
        {"Add", {3, 7}, 0, 12, Action::Add, {3, 7, 12}, none, true, true},
        {"Add to an empty list", {}, none, 12, Action::Add, {12}, none, true, true},
        {"Add the 90th entry", Scenes(89), none, 12, Action::Add, Scenes(89, 12), none, true, true},
        // Add passes its event on only when it added an entry.
        {"Add without a scene", {3, 7}, 1, none, Action::Add, {3, 7}, 1, false, false},
        {"Add to a full list", Scenes(90), none, 12, Action::Add, Scenes(90), none, false, false},
    };
    for (const EntryEdit& e : edits) {
        SCOPED_TRACE(e.what);
        TramvelMain& f = ShowList(e.entries, e.row, e.scene);
        bool skipped = false;
        switch (e.action) {
        case Action::ItemValue:
            skipped = SelectChoice(f.m_listValueName, e.scene);
            break;
        case Action::Add:
            skipped = ClickButton(f.m_listAddButton);
            break;
        case Action::Remove:
            skipped = ClickButton(f.m_listRemoveButton);
            break;
        case Action::Insert:
            skipped = ClickButton(f.m_listInsertButton);
            break;
        }
        EXPECT_EQ(e.skips, skipped);
        EXPECT_EQ(e.after, Entries(f));
        EXPECT_EQ(e.after.size(), f.m_listEntriesBox->GetCount());
        EXPECT_EQ(e.rowAfter, f.m_listEntriesBox->GetSelection());
        const Bytes before = ListBytes(e.entries);
        EXPECT_EQ(e.written ? WithEntries(before, e.after) : before, Memory(ListAddress(LIST), LIST_RECORD_SIZE));
        EXPECT_EQ(e.written ? LIST_WRITE : std::vector<std::string>(), Traffic());
    }
}

TEST_F(SetListPageTest, RowsShowTheSceneNumberAndName)
{
    TramvelMain& f = ShowList({3, 7}, 1, 12);
    ClickButton(f.m_listInsertButton);
    ASSERT_EQ(3u, f.m_listEntriesBox->GetCount());
    EXPECT_EQ("3: " + f.m_sceneSelect->GetString(3), f.m_listEntriesBox->GetString(0));
    EXPECT_EQ("12: " + f.m_sceneSelect->GetString(12), f.m_listEntriesBox->GetString(1));
    EXPECT_TRUE(f.m_listEntriesBox->GetString(1).StartsWith("12: Bridge "));
}

TEST_F(SetListPageTest, ChoosingARowShowsItsSceneAndWritesNothing)
{
    TramvelMain& f = ShowList({3, 7, 9}, wxNOT_FOUND, 3);
    EXPECT_TRUE(SelectListRow(f.m_listEntriesBox, 2));
    EXPECT_EQ(9, f.m_listValueName->GetSelection());
    EXPECT_TRUE(Traffic().empty());

    // An entry that names no scene (only a file can bring one) shows none.
    f.m_listEntries->Add(200);
    f.RefreshListItems();
    EXPECT_EQ("200: ", f.m_listEntriesBox->GetString(3));
    EXPECT_TRUE(SelectListRow(f.m_listEntriesBox, 3));
    EXPECT_EQ(wxNOT_FOUND, f.m_listValueName->GetSelection());
    EXPECT_TRUE(Traffic().empty());
}

TEST_F(SetListPageTest, ChoosingAListShowsItAndSendsItsSelect)
{
    TramvelMain& f = ShowList({3, 7}, wxNOT_FOUND, 3);
    EXPECT_TRUE(SelectComboItem(f.m_listSelect, 4));

    EXPECT_EQ(4, f.m_currentList);
    EXPECT_EQ("4", f.m_listIdLabel->GetLabel());
    EXPECT_EQ(std::vector<int>({9, 3}), Entries(f));
    EXPECT_EQ(9, f.m_listValueName->GetSelection());
    // List mode and the list in memory only: the global options are not written.
    EXPECT_EQ(EDITOR_MODE_LIST, f.m_globalOptions.GetMode());
    EXPECT_EQ(4, f.m_globalOptions.GetLastList());
    EXPECT_EQ(Blocks(CMD_READ_MEMORY, ListAddress(4), LIST_RECORD_SIZE) + std::vector<std::string>{"B3 4 1"},
              Traffic());
}

TEST_F(SetListPageTest, ASelectionOfNoItemChangesNothing)
{
    TramvelMain& f = ShowList({3, 7}, wxNOT_FOUND, 3);
    EXPECT_TRUE(SelectComboItem(f.m_listSelect, wxNOT_FOUND));
    EXPECT_EQ(LIST, f.m_currentList);
    EXPECT_EQ(std::vector<int>({3, 7}), Entries(f));
    EXPECT_TRUE(Traffic().empty());
}

TEST_F(SetListPageTest, AFailedLoadKeepsTheListOnShowCurrent)
{
    TramvelMain& f = ShowList({3, 7}, wxNOT_FOUND, 3);
    Model().FailCommand(CMD_READ_MEMORY, Fault::NoReply());
    SelectComboItem(f.m_listSelect, 4);

    EXPECT_EQ(LIST, f.m_currentList);
    EXPECT_EQ(LIST, f.m_listSelect->GetSelection());
    EXPECT_EQ(LIST, f.m_globalOptions.GetLastList());
    EXPECT_EQ(std::vector<int>({3, 7}), Entries(f));

    // The next edit goes to the list that the page shows, not to list 4.
    f.m_listValueName->SetSelection(12);
    Model().ClearRequests();
    ClickButton(f.m_listAddButton);
    EXPECT_EQ(WithEntries(ListBytes({3, 7}), {3, 7, 12}), Memory(ListAddress(LIST), LIST_RECORD_SIZE));
    EXPECT_EQ(ListBytes({9, 3}), Memory(ListAddress(4), LIST_RECORD_SIZE));
    EXPECT_EQ(LIST_WRITE, Traffic());
}

} // namespace
