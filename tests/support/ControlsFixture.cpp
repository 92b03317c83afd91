#include "support/ControlsFixture.h"

#include "app/core/Declaration_Module.h"
#include "app/core/Declarations.h"
#include "app/core/Pref_Module.h"
#include "midi/core/MidiWire.h"
#include "model/Zevivav_6_Module.h"
#include "model/newUpdateModule.h"

namespace ControlsFixture {

QList<QByteArray> &sent()
{
    static QList<QByteArray> messages;
    return messages;
}

void reset(int dragMode, int wheelStep)
{
    Zevivav_6_Module::Load_P6_Parameters();
    Declaration_Module::EVL_EDIT = std::make_shared<P6_program>();
    Declaration_Module::EVL_EDIT->Data = QByteArray(P6_program::Size, '\0');
    newUpdateModule::UNDO_PARAM = std::make_unique<UndoClass>();
    Declarations::GONOT = false;
    Pref_Module::Pref_Control[0] = wheelStep;
    Pref_Module::Pref_Control[1] = dragMode;
    sent().clear();
    MidiWire::setOutput([](const QByteArray &message) {
        sent().append(message);
        return true;
    });
}

QList<QByteArray> nrpn(int number, int value)
{
    auto cc = [](int controller, int data) { return QByteArray::fromHex("B0") + char(controller) + char(data); };
    return {cc(99, number / 128), cc(98, number % 128), cc(6, value / 128), cc(38, value % 128)};
}

}
