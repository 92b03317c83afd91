#include "arp/ArpSetup.h"

#include "app/core/Declaration_Module.h"
#include "app/core/WindowRegistry.h"
#include "arp/ArpEdit.h"
#include "model/ProgramEvents.h"
#include "model/Zevivav_6_Module.h"

#include <QObject>

#include <memory>

namespace ArpSetup {

namespace {

constexpr int ArpeggiatorGroup = 19;

std::unique_ptr<QObject> connections;

// The editor while it is open; the edit buffer never creates it.
ArpEdit *openEditor()
{
    return Declaration_Module::ArpEdit_ON ? ArpEdit::existing() : nullptr;
}

}

void install()
{
    WindowRegistry::install(QStringLiteral("ArpEdit"), [](int) { ArpEdit::toggleFromCompact(); });

    connections = std::make_unique<QObject>();
    QObject *context = connections.get();
    ProgramEvents &events = ProgramEvents::instance();
    QObject::connect(&events, &ProgramEvents::programShown, context, [](P6_program *program) {
        ArpEdit *editor = openEditor();
        if (editor && program == Declaration_Module::EVL_EDIT.get())
            editor->SetArpeggioA();
    });
    QObject::connect(&events, &ProgramEvents::parameterChanged, context, [](int byte, int value) {
        ArpEdit *editor = openEditor();
        if (editor && Zevivav_6_Module::ParV(byte).Group == ArpeggiatorGroup)
            editor->Par_SetValue(byte, value);
    });
}

}
