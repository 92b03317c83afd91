#include "EditorState.h"

#include "app/core/Declaration_Module.h"
#include "editor/core/P6_FunctionsModule.h"
#include "midi/core/MidiWire.h"
#include "model/Zevivav_6_Module.h"

#include <memory>

namespace EditorState {

QList<QByteArray> &sent()
{
    static QList<QByteArray> messages;
    return messages;
}

void reset()
{
    Zevivav_6_Module::Load_P6_Parameters();
    Declaration_Module::EVL_EDIT = std::make_shared<P6_program>();
    Declaration_Module::EVL_EDIT->Data = QByteArray(P6_program::Size, '\0');
    P6_FunctionsModule::ResetClipboards();
    sent().clear();
    MidiWire::setOutput([](const QByteArray &message) {
        sent().append(message);
        return true;
    });
}

}
