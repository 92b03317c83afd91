#include "app/core/TextResources.h"

#include "app/core/ResourceFile.h"

#include <QString>

namespace TextResources {

namespace {

struct HeldText {
    QByteArray bytes;
    bool loaded = false;
};

HeldText initProgram;
HeldText defaultPrograms;

QByteArray textResource(HeldText &slot, const QString &path)
{
    // Without a resource file nothing is marked loaded: the file itself
    // reports the failure (once), and no text can be had from it anyway.
    if (!slot.loaded && ResourceFile::open()) {
        slot.bytes = ResourceFile::bytes(path);
        slot.loaded = true;
    }
    return slot.bytes;
}

}

QByteArray BasicProgram()
{
    return textResource(initProgram, QStringLiteral("text/BasicProgram_P6"));
}

QByteArray vi6d_user()
{
    return textResource(defaultPrograms, QStringLiteral("text/vi6d_user"));
}

void releaseTexts()
{
    initProgram.bytes.clear();
    defaultPrograms.bytes.clear();
}

}
