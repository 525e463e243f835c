// Backup of the controller's whole memory to a file, and its restore, which
// then reads the names, the global options and item 0 of every kind again.
#include "ui/TramvelMain.h"

#include "config/BackupFile.h"
#include "config/FileDialogs.h"
#include "config/SafeFileWriter.h"
#include "config/TextFile.h"
#include "device/Tramvel_USB.h"

#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/stopwatch.h>

namespace {

void ShowBox(const wxString& message, const wxString& caption)
{
    wxMessageBox(message, caption, wxOK | wxCENTRE);
}

void ShowNoDeviceFound()
{
    ShowBox(_("Please Connect a Tramvel via USB!"), _("No Device Found"));
}

// The chosen path, or empty when the dialog was not answered with OK.
wxString ChooseBackupFile(wxWindow* parent, const wxString& message, long style)
{
    return ChooseFile(parent, message, _("Tramvel Backup Files (*.kvbf)|*.kvbf"), style);
}

// Moves a transfer's progress dialog on. GTK takes milliseconds for every
// repaint, more than the controller takes for a block, so a new value is
// shown at most every PROGRESS_REPAINT_MS; the maximum, at which the dialog
// hides, is always shown.
class TransferProgress {
public:
    static constexpr int PROGRESS_REPAINT_MS = 100;

    explicit TransferProgress(wxProgressDialog& dialog) : m_dialog(dialog) { m_sinceShown.Start(); }

    void Update(int value)
    {
        if (value == m_dialog.GetValue())
            return;
        if (value < m_dialog.GetRange() && m_sinceShown.Time() < PROGRESS_REPAINT_MS)
            return;
        m_dialog.Update(value);
        m_sinceShown.Start();
    }

private:
    wxProgressDialog& m_dialog;
    wxStopWatch m_sinceShown;
};

enum class BackupResult { Complete, ReadFailed, WriteFailed };

// Every block into the file, in address order. The dialog reaches 100, and
// so hides and gives the window its input back, only after the last block.
BackupResult ReadMemoryIntoFile(Tramvel_USB& usb, SafeFileWriter& file, wxProgressDialog& dialog)
{
    TransferProgress progress(dialog);
    for (std::size_t line = 0; line < BACKUP_LINE_COUNT; ++line) {
        const std::vector<std::uint8_t> block = usb.ReadMemory(static_cast<int>(line * MEMORY_BLOCK_SIZE),
                                                               MEMORY_BLOCK_SIZE);
        if (block.size() != MEMORY_BLOCK_SIZE)
            return BackupResult::ReadFailed;
        if (!file.Write(BackupFile::FormatLine(block.data())))
            return BackupResult::WriteFailed;
        progress.Update(static_cast<int>((line + 1) * 100 / BACKUP_LINE_COUNT));
    }
    return file.Commit() ? BackupResult::Complete : BackupResult::WriteFailed;
}

// Every block of the file to the controller, in file order; false at the
// first block that was not acknowledged.
bool WriteFileIntoMemory(Tramvel_USB& usb, const BackupFile& backup, wxProgressDialog& dialog)
{
    TransferProgress progress(dialog);
    for (std::size_t line = 0; line < BACKUP_LINE_COUNT; ++line) {
        if (!usb.WriteMemory(static_cast<int>(line * MEMORY_BLOCK_SIZE), backup.Block(line)))
            return false;
        progress.Update(static_cast<int>(MEMORY_BLOCK_SIZE * (line + 1) / 820));
    }
    return true;
}

// What the window shows comes from the restored memory: every name, the
// global options and item 0 of each kind. The controller is then told of
// its new settings.
void ReloadRestoredMemory(TramvelMain& frame, wxProgressDialog& progress)
{
    progress.Update(85, _("Reading Names..."));
    frame.LoadSceneNames();
    frame.LoadListNames();
    progress.Update(95);
    frame.LoadMacroNames();
    frame.LoadPanelNames();
    frame.ShowFirstItems();
    progress.Update(100, _("Completing..."));
    frame.m_usb->NotifyGlobals(0);
    frame.m_usb->SelectScene(0, 1);
}

} // namespace

void TramvelMain::OnCreateBackup(wxCommandEvent& event)
{
    event.Skip();
    if (!m_usb->m_connected) {
        ShowNoDeviceFound();
        return;
    }
    const wxString path = ChooseBackupFile(this, _("Export Memory Contents to File"),
                                           wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (path.empty())
        return;

    // The backup goes beside the chosen file and replaces it only when every
    // line is in, so a failed backup never costs an older one.
    SafeFileWriter file(path);
    if (!file.Open()) {
        ShowBox(_("Unable to Create Backup File."), _("Backup Error"));
        return;
    }
    m_usb->BeginTransfer();
    BackupResult result;
    {
        wxProgressDialog progress(_("Memory Backup"), _("Creating Backup...") + wxString(' ', 32), 100, this,
                                  wxPD_APP_MODAL | wxPD_AUTO_HIDE);
        result = ReadMemoryIntoFile(*m_usb, file, progress);
        if (result == BackupResult::Complete) {
            progress.Hide();
            ShowBox(_("Backup File Created Successfully!"), _("Backup Status"));
            m_usb->EndTransfer();
            return;
        }
    }
    file.Discard();
    if (result == BackupResult::ReadFailed)
        ShowBox(_("Unable to Read Data from Device."), _("Backup Error"));
    else
        ShowBox(_("Unable to Create Backup File."), _("Backup Error"));
    m_usb->EndTransfer();
}

void TramvelMain::OnLoadBackup(wxCommandEvent& event)
{
    event.Skip();
    if (!m_usb->m_connected) {
        ShowBox(_("Please Connect a Tramvel to your computer via USB."), _("Device Not Connected"));
        return;
    }
    if (wxMessageBox(_("Loading a Tramvel Backup File will overwrite all current settings.\r\nWould you like to "
                       "proceed?"),
                     _("Load Memory Backup"), wxOK | wxCANCEL | wxCENTRE) != wxOK)
        return;
    // The controller may have gone while the question was shown.
    if (!m_usb->m_connected) {
        ShowNoDeviceFound();
        return;
    }
    const wxString path = ChooseBackupFile(this, _("Import Memory Contents from File"), wxFD_OPEN);
    if (path.empty())
        return;

    // Older backups may have other line ends or blank lines; only the count
    // of lines is checked, and nothing is sent before it is right.
    std::string fileBytes;
    if (!ReadWholeTextFile(path, fileBytes))
        return;
    const BackupFile backup = BackupFile::Read(fileBytes);
    if (!backup.IsComplete())
        return;

    bool written;
    {
        wxProgressDialog progress(_("Load Memory Backup"), _("Loading Backup to Device...") + wxString(' ', 22),
                                  100, this, wxPD_APP_MODAL | wxPD_AUTO_HIDE);
        m_usb->BeginTransfer();
        written = WriteFileIntoMemory(*m_usb, backup, progress);
        if (written) {
            ReloadRestoredMemory(*this, progress);
            progress.Hide();
            ShowBox(_("Backup File Loaded Successfully!"), _("Load Backup Status"));
        }
    }
    m_usb->EndTransfer();
    if (!written)
        ShowBox(_("Unable to Write Data to Device."), _("Load Backup Error"));
}
