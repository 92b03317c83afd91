#include "arp/ArpSetup.h"

#include "app/core/Declaration_Module.h"
#include "app/core/WindowRegistry.h"
#include "arp/ArpEditorWindow.h"
#include "model/ProgramEvents.h"
#include "model/Zevivav_6_Module.h"

#include <QObject>

#include <memory>

namespace ArpSetup {

namespace {

constexpr int ArpeggiatorGroup = 19;

std::unique_ptr<QObject> connections;

// The editor while it is open; the edit buffer never creates it.
ArpEditorWindow *openEditor()
{
    return Declaration_Module::ArpEdit_ON ? ArpEditorWindow::existing() : nullptr;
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
        if (editor && program == Declaration_Module::EVL_EDIT.get())
            editor->SetArpeggioA();
    });
    QObject::connect(&events, &ProgramEvents::parameterChanged, context, [](int byte, int value) {
        ArpEditorWindow *editor = openEditor();
        if (editor && Zevivav_6_Module::ParV(byte).Group == ArpeggiatorGroup)
            editor->Par_SetValue(byte, value);
    });
}

}
