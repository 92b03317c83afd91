/*
 * Registers the editor's toggle under its window registry name and passes program events to the
 * arpeggiator editor while it is shown. Only a shown edit buffer, or a changed parameter of the
 * arpeggiator group, reaches the editor.
 */
#include "arp/ArpSetup.h"

#include "app/core/SharedState.h"
#include "app/core/WindowRegistry.h"
#include "arp/ArpEditorWindow.h"
#include "model/ParameterTable.h"
#include "model/ProgramEvents.h"

#include <QObject>

#include <memory>

namespace ArpSetup {

namespace {

constexpr int ArpeggiatorGroup = 19;

// Context object of both connections. A later install replaces it and deletes the old one, and Qt
// then drops every connection tied to the old one.
std::unique_ptr<QObject> connections;

// The editor while it is open; the edit buffer never creates it.
ArpEditorWindow *openEditor()
{
    return SharedState::ArpEditorShown ? ArpEditorWindow::existing() : nullptr;
}

}

void install()
{
    WindowRegistry::install(QStringLiteral("ArpEditorWindow"), [](int) { ArpEditorWindow::toggleFromCompact(); });

    connections = std::make_unique<QObject>();
    QObject *context = connections.get();
    ProgramEvents &events = ProgramEvents::instance();
    QObject::connect(&events, &ProgramEvents::programShown, context, [](Program *program) {
        ArpEditorWindow *editor = openEditor();
        if (editor && program == SharedState::EditBuffer.get())
            editor->SetArpeggioA();
    });
    QObject::connect(&events, &ProgramEvents::parameterChanged, context, [](int byte, int value) {
        ArpEditorWindow *editor = openEditor();
        if (editor && ParameterTable::ParV(byte).Group == ArpeggiatorGroup)
            editor->Par_SetValue(byte, value);
    });
}

}
