// "Load Backup": a backup file's 2048 lines back into the controller, then
// the names, the global options and item 0 of every kind read again.
#include "gui/TransferTestSupport.h"

#include "config/BackupFile.h"
#include "config/TextFile.h"

#include <algorithm>
#include <cctype>

namespace {

using namespace tramvel_test;
using tramvel_sim::Bytes;

class RestoreTest : public MainFrameTest {
protected:
    // Clicks "Load Backup", confirms, chooses `path` and answers the final
    // box with OK; true when the click was passed on.
    bool Restore(const std::string& path, const wxString& box, const wxString& caption,
                 std::function<void()> whenBoxShown = nullptr)
    {
        bool skipped = false;
        wxTEST_DIALOG(skipped = ClickButton(Frame().m_loadBackupButton),
                      ExpectMessageBox(wxOK, RESTORE_QUESTION, "Load Memory Backup"),
                      ExpectOpenFile(path).WithMessage("Import Memory Contents from File"),
                      ExpectMessageBox(wxOK, box, caption).WhenShown(std::move(whenBoxShown)));
        return skipped;
    }

    // A restore of a file that is not taken: it ends without a word.
    void RestoreRefused(const std::string& path)
    {
        wxTEST_DIALOG(ClickButton(Frame().m_loadBackupButton), ExpectMessageBox(wxOK, RESTORE_QUESTION),
                      ExpectOpenFile(path));
    }

    // The log holds one write of each block of `memory`, in address order.
    static void ExpectWritten(const Bytes& memory)
    {
        const std::vector<Bytes> writes = ReportsWithCode(CMD_WRITE_MEMORY);
        ASSERT_EQ(writes.size(), 2048u);
        for (std::size_t i = 0; i < writes.size(); ++i) {
            ASSERT_EQ(writes[i][1] << 8 | writes[i][2], static_cast<int>(32 * i));
            ASSERT_EQ(Bytes(writes[i].begin() + 4, writes[i].begin() + 36),
                      Bytes(memory.begin() + 32 * i, memory.begin() + 32 * i + 32))
                << "block " << i;
        }
    }

    std::string WriteBackup(const std::string& name, const Bytes& memory) const
    {
        return m_dir.Write(name, BackupFile::Format(memory));
    }

    // The memory of a controller whose items carry names, so that the reload
    // shows in the window.
    static Bytes NamedMemory()
    {
        Bytes memory = MemoryPattern(7);
        auto put = [&memory](int address, const auto& record) {
            std::copy(record.Bytes().begin(), record.Bytes().end(), memory.begin() + address);
        };
        for (int i = 0; i < SCENE_COUNT; ++i)
            put(SceneAddress(i), Named<SceneRecord>(wxString::Format("Restored scene %d", i)));
        for (int i = 0; i < LIST_COUNT; ++i)
            put(ListAddress(i), Named<ListRecord>(wxString::Format("Restored list %d", i)));
        for (int i = 0; i < MACRO_COUNT; ++i)
            put(MacroAddress(i), Named<MacroRecord>(wxString::Format("Macro R%d", i)));
        for (int i = 0; i < PANEL_COUNT; ++i)
            put(PanelAddress(i), Named<PanelRecord>(wxString::Format("Restored panel %d", i)));
        put(GLOBAL_OPTIONS_ADDRESS, GlobalOptionsRecord());
        return memory;
    }

    ScratchDirectory m_dir;
};

TEST_F(RestoreTest, BackupThenRestoreGivesBackTheSameMemory)
{
    const Bytes saved = MemoryPattern(1);
    Model().GetController().memory = saved;
    CreateFrame();
    const std::string path = m_dir.File("memory.kvbf");
    wxTEST_DIALOG(ClickButton(Frame().m_createBackupButton), ExpectSaveFile(path),
                  ExpectMessageBox(wxOK, "Backup File Created Successfully!"));
    ASSERT_EQ(ScratchDirectory::Read(path).size(), 135168u);

    Model().GetController().memory = MemoryPattern(2);
    Model().ClearRequests();
    EXPECT_TRUE(Restore(path, "Backup File Loaded Successfully!", "Load Backup Status"));
    EXPECT_EQ(Model().GetController().memory, saved);

    ExpectWritten(saved);
}

TEST_F(RestoreTest, TheWindowShowsTheRestoredItemZeroOfEveryKind)
{
    TramvelMain& f = CreateFrame();
    f.ShowItem(ItemKind::Scene, 5);
    f.ShowItem(ItemKind::List, 3);
    f.ShowItem(ItemKind::Macro, 7);
    f.ShowItem(ItemKind::Panel, 2);
    ASSERT_EQ(f.m_currentScene, 5);
    const Bytes restored = NamedMemory();
    const std::string path = WriteBackup("named.kvbf", restored);
    Model().ClearRequests();

    std::vector<std::uint8_t> atBox;
    Restore(path, "Backup File Loaded Successfully!", "Load Backup Status", [&] { atBox = RequestCodes(); });

    EXPECT_EQ(Model().GetController().memory, restored);
    EXPECT_EQ(f.m_sceneSelect->GetString(127).Trim(), "Restored scene 127");
    EXPECT_EQ(f.m_globalFavoriteScene->GetString(5).Trim(), "Restored scene 5");
    EXPECT_EQ(f.m_listSelect->GetString(63).Trim(), "Restored list 63");
    EXPECT_EQ(f.m_macroSelect->GetString(126).Trim(), "Macro R126");
    EXPECT_EQ(f.m_panelSetupId->GetString(9).Trim(), "Macro R9");
    EXPECT_EQ(f.m_panelSelect->GetString(1).Trim(), "Restored panel 1");

    // Item 0 on show, selected and current, so the next edit goes to it.
    const int currents[] = {f.m_currentScene, f.m_currentList, f.m_currentMacro, f.m_currentPanel};
    for (int current : currents)
        EXPECT_EQ(current, 0);
    const wxComboBox* boxes[] = {f.m_sceneSelect, f.m_listSelect, f.m_macroSelect, f.m_panelSelect};
    for (const wxComboBox* box : boxes)
        EXPECT_EQ(box->GetSelection(), 0);
    const wxStaticText* labels[] = {f.m_sceneIdLabel, f.m_listIdLabel, f.m_macroIdLabel, f.m_panelIdLabel};
    for (const wxStaticText* label : labels)
        EXPECT_EQ(label->GetLabel(), "0");
    EXPECT_EQ(f.m_scene.Bytes()[3], restored[SceneAddress(0) + 3]);

    // Brackets, writes, the reload's reads, the notify and scene-select
    // commands, and EndTransfer only after the box.
    const std::vector<std::uint8_t> codes = RequestCodes();
    ASSERT_GE(codes.size(), 2053u);
    EXPECT_EQ(codes.front(), CMD_BEGIN_TRANSFER);
    EXPECT_EQ(std::count(codes.begin(), codes.begin() + 2049, CMD_WRITE_MEMORY), 2048);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), CMD_READ_MEMORY), 1035);
    EXPECT_EQ(codes.back(), CMD_END_TRANSFER);
    EXPECT_EQ(atBox, std::vector<std::uint8_t>(codes.begin(), codes.end() - 1));
    const std::vector<Bytes> notify = ReportsWithCode(CMD_NOTIFY_GLOBALS);
    const std::vector<Bytes> select = ReportsWithCode(CMD_SELECT_SCENE);
    ASSERT_EQ(notify.size(), 1u);
    ASSERT_EQ(select.size(), 1u);
    EXPECT_EQ(Bytes(notify[0].begin(), notify[0].begin() + 3), (Bytes{CMD_NOTIFY_GLOBALS, 0, 0}));
    EXPECT_EQ(Bytes(select[0].begin(), select[0].begin() + 3), (Bytes{CMD_SELECT_SCENE, 0, 1}));
    EXPECT_EQ(codes[codes.size() - 3], CMD_NOTIFY_GLOBALS);
    EXPECT_EQ(codes[codes.size() - 2], CMD_SELECT_SCENE);

    // The next scene edit goes to scene 0 and selects it on the controller.
    Model().ClearRequests();
    SetSpin(f.m_sceneExpCc, 42);
    EXPECT_EQ(Memory(SceneAddress(0) + 35, 1), Bytes{42});
    EXPECT_EQ(Memory(SceneAddress(5) + 3, 32), Bytes(restored.begin() + SceneAddress(5) + 3,
                                                      restored.begin() + SceneAddress(5) + 35));
    const std::vector<Bytes> selected = ReportsWithCode(CMD_SELECT_SCENE);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0][1], 0);
}

// An item 0 that cannot be read back leaves its kind's item on show current,
// so that an edit never writes one item's bytes to another.
TEST_F(RestoreTest, AnItemZeroThatIsNotReadBackLeavesTheItemOnShowCurrent)
{
    TramvelMain& f = CreateFrame();
    f.ShowItem(ItemKind::Scene, 5);
    f.ShowItem(ItemKind::List, 3);
    const auto heldScene = f.m_scene.Bytes();
    const std::string path = WriteBackup("memory.kvbf", NamedMemory());
    // BeginTransfer, 2048 writes, 1022 name reads and the global options
    // come before the first block of scene 0.
    const int sceneZeroRead = 1 + 2048 + 1022 + 1;
    Model().ClearRequests();
    Model().FailRequest(sceneZeroRead, tramvel_sim::Fault::NoReply());
    Restore(path, "Backup File Loaded Successfully!", "Load Backup Status");
    const Bytes& failed = Model().Requests().at(sceneZeroRead).buffer;
    ASSERT_EQ((Bytes{failed[1], failed[2], failed[3]}), (Bytes{CMD_READ_MEMORY, 0x00, 0x00}));

    EXPECT_EQ(f.m_currentScene, 5);
    EXPECT_EQ(f.m_sceneSelect->GetSelection(), 5);
    EXPECT_EQ(f.m_scene.Bytes(), heldScene);
    EXPECT_EQ(f.m_sceneSelect->GetString(5).Trim(), "Restored scene 5");
    EXPECT_EQ(f.m_currentList, 0);
    EXPECT_EQ(f.m_listSelect->GetSelection(), 0);
}

TEST_F(RestoreTest, TheWindowTakesNoInputWhileTheBlocksAreWrittenAndReadBack)
{
    TramvelMain& f = CreateFrame();
    const std::string path = WriteBackup("memory.kvbf", MemoryPattern(4));
    InputWhileTransferring writes(f, CMD_WRITE_MEMORY);
    Restore(path, "Backup File Loaded Successfully!", "Load Backup Status");
    EXPECT_EQ(writes.Requests(), 2048);
    EXPECT_EQ(writes.RequestsWithInput(), 0);
}

// Older backups may have other line ends, blank lines or lower-case digits.
TEST_F(RestoreTest, LenientLayoutsRestoreTheSameBytes)
{
    const Bytes memory = MemoryPattern(5);
    const std::vector<std::string> lines = BackupLines(memory);
    std::vector<std::string> lower = lines;
    for (std::string& line : lower)
        std::transform(line.begin(), line.end(), line.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string noFinalEnd = Join(lines, "\r\n");
    noFinalEnd.resize(noFinalEnd.size() - 2);
    const struct {
        const char* layout;
        std::string text;
    } cases[] = {
        {"LF", Join(lines, "\n")},
        {"blank lines between", "\n\r\n" + Join(lines, "\r\n\r\n\n")},
        {"no line end after the last line", noFinalEnd},
        {"lower case", Join(lower, "\r\n")},
    };
    // The controller holds the same memory already, so that the reload
    // changes no name; what each restore sends is what counts.
    Model().GetController().memory = memory;
    CreateFrame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        Model().ClearRequests();
        Restore(m_dir.Write("layout.kvbf", c.text), "Backup File Loaded Successfully!", "Load Backup Status");
        ExpectWritten(memory);
    }
}

// Each byte is read from its two characters as strtol reads them.
TEST_F(RestoreTest, ShortLongAndDamagedLines)
{
    const Bytes memory = MemoryPattern(6);
    std::vector<std::string> lines = BackupLines(memory);
    const std::string full(64, '1');
    const struct {
        std::string line;
        int changedByte;
        std::uint8_t value;
    } cases[] = {
        {full.substr(0, 62), 31, 0x00},             // its last pair lies beyond the line
        {full.substr(0, 63), 31, 0x01},             // its last pair is read from one digit
        {"ZZ" + full.substr(2), 0, 0x00},           // no number
        {full + "FFFFFF", -1, 0},                   // characters after the 64th are ignored
        {" 5" + full.substr(2), 0, 0x05},           // leading white space
        {"-1" + full.substr(2), 0, 0xFF},           // a sign, the low 8 bits kept
    };
    const std::size_t first = 2040; // above the record areas
    for (std::size_t i = 0; i < std::size(cases); ++i)
        lines[first + i] = cases[i].line;

    CreateFrame();
    Restore(m_dir.Write("damaged.kvbf", Join(lines, "\r\n")), "Backup File Loaded Successfully!",
            "Load Backup Status");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].line);
        Bytes expected(32, 0x11);
        if (cases[i].changedByte >= 0)
            expected[cases[i].changedByte] = cases[i].value;
        EXPECT_EQ(Model().GetMemory(static_cast<int>(32 * (first + i)), 32), expected);
    }
    EXPECT_EQ(Model().GetMemory(0, 32 * first), Bytes(memory.begin(), memory.begin() + 32 * first));
}

// Only a file that cuts into exactly 2048 lines is taken; anything else ends
// the restore before anything is sent, without a word.
TEST_F(RestoreTest, AFileThatIsNotTakenSendsNothing)
{
    const std::vector<std::string> lines = BackupLines(MemoryPattern(8));
    std::vector<std::string> more = lines;
    more.push_back(lines[0]);
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"2047 lines", m_dir.Write("short.kvbf", Join({lines.begin(), lines.end() - 1}, "\r\n"))},
        {"2049 lines", m_dir.Write("long.kvbf", Join(more, "\r\n"))},
        {"empty", m_dir.Write("empty.kvbf", "")},
        {"only line ends", m_dir.Write("blank.kvbf", std::string(4096, '\n'))},
        {"junk of 2047 lines", m_dir.Write("junk.kvbf", Join(std::vector<std::string>(2047, "zz"), "\n"))},
        // Whole but for its size: nothing past 16 MiB is read.
        {"2048 lines and 16 MiB of line ends",
         m_dir.Write("huge.kvbf", Join(lines, "\r\n") + std::string(MAX_WHOLE_TEXT_FILE_SIZE, '\n'))},
    };
    TramvelMain& f = CreateFrame();
    f.ShowItem(ItemKind::Scene, 5);
    const Bytes before = Model().GetController().memory;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model().ClearRequests();
        RestoreRefused(c.path);
        EXPECT_TRUE(Model().Requests().empty());
        EXPECT_EQ(f.m_currentScene, 5);
    }
    EXPECT_EQ(Model().GetController().memory, before);
}

TEST_F(RestoreTest, CancelOrAControllerGoneWhileAskedEndsIt)
{
    TramvelMain& f = CreateFrame();
    Model().ClearRequests();
    wxTEST_DIALOG(ClickButton(f.m_loadBackupButton), ExpectMessageBox(wxCANCEL, RESTORE_QUESTION));
    wxTEST_DIALOG(ClickButton(f.m_loadBackupButton), ExpectMessageBox(wxOK, RESTORE_QUESTION),
                  ExpectOpenFile(m_dir.File("memory.kvbf"), wxID_CANCEL));
    EXPECT_TRUE(Model().Requests().empty());

    wxTEST_DIALOG(ClickButton(f.m_loadBackupButton), ExpectMessageBox(wxOK, RESTORE_QUESTION).WhenShown([this] { Unplug(); }),
                  ExpectMessageBox(wxOK, "Please Connect a Tramvel via USB!", "No Device Found"));
    EXPECT_FALSE(f.m_usb->m_connected);

    wxTEST_DIALOG(ClickButton(f.m_loadBackupButton),
                  ExpectMessageBox(wxOK, "Please Connect a Tramvel to your computer via USB.", "Device Not Connected"));
    EXPECT_TRUE(Model().Requests().empty());
}

} // namespace
