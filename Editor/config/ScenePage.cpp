// Editing of the scene on show: each handler takes its value from its
// control, stores it in the held scene and writes the scene at once.
#include "ui/TramvelMain.h"

#include "config/NumberText.h"
#include "device/Tramvel_USB.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/spinctrl.h>

void TramvelMain::OnSceneSelected(wxCommandEvent& event)
{
    event.Skip();
    const int scene = m_sceneSelect->GetSelection();
    if (scene == wxNOT_FOUND)
        return;
    ShowItem(ItemKind::Scene, scene);
    // In memory only: these go out with the next write of the global options.
    m_globalOptions.SetMode(EDITOR_MODE_SCENE);
    m_globalOptions.SetLastScene(m_currentScene);
    m_usb->SelectScene(m_currentScene, 1);
}

void TramvelMain::OnSceneExpressionCc(wxSpinEvent& event)
{
    event.Skip();
    m_scene.SetExpCc(m_sceneExpCc->GetValue());
    WriteScene();
}

void TramvelMain::OnSceneExpressionMin(wxSpinEvent& event)
{
    event.Skip();
    m_scene.SetExpMin(m_sceneExpMin->GetValue());
    WriteScene();
}

void TramvelMain::OnSceneExpressionMax(wxSpinEvent& event)
{
    event.Skip();
    m_scene.SetExpMax(m_sceneExpMax->GetValue());
    WriteScene();
}

void TramvelMain::OnSceneMessageType(wxCommandEvent& event)
{
    event.Skip();
    m_scene.SetMessageType(m_sceneMessageType->GetSelection());
    WriteScene();
}

void TramvelMain::OnSceneMacroId(wxCommandEvent& event)
{
    event.Skip();
    m_scene.SetMacroId(m_sceneMacroId->GetSelection());
    WriteScene();
}

void TramvelMain::OnSceneMidiChannel(wxCommandEvent& event)
{
    event.Skip();
    // The item index is the byte: 0-15 for channels 1-16, 16 "Use Default".
    m_scene.SetMidiChannel(m_sceneMidiChannel->GetSelection());
    WriteScene();
}

void TramvelMain::OnSceneClockEnable(wxCommandEvent& event)
{
    event.Skip();
    m_scene.SetClockEnable(m_sceneClockEnable->GetValue());
    WriteScene();
}

void TramvelMain::OnSceneTempoChanged(wxSpinDoubleEvent& event)
{
    event.Skip();
    m_scene.SetTempo(m_sceneTempo->GetValue());
    WriteScene();
}

void TramvelMain::OnSceneTempoEntered(wxCommandEvent&)
{
    // The control clamps the typed number to its range and precision; the
    // value it then holds is the one stored. Setting it raises no event.
    m_sceneTempo->SetValue(ReadTempoText(m_sceneTempo->GetTextValue()));
    m_scene.SetTempo(m_sceneTempo->GetValue());
    WriteScene();
}
