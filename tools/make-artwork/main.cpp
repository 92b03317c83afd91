// Paints every picture of the resource file and the cursor into a folder of
// PNG files (resources/pictures). With --sheet FILE it also lays them all out
// on one contact sheet for looking them over.
#include "Artwork.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    // The platform must be chosen before QGuiApplication is built. offscreen lets the tool run
    // without a display, while a platform the caller set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Paints the pictures of the resource file.");
    parser.addHelpOption();
    parser.addPositionalArgument("folder", "where the PNG files go");
    parser.addOption({"sheet", "also writes a contact sheet of every picture", "file"});
    parser.process(app);
    // showHelp exits the process with code 1, so anything but exactly one folder ends the run
    // here.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(1);

    const QDir folder(parser.positionalArguments().first());
    // mkpath also makes missing parent folders; an existing folder is reused, and save overwrites
    // files already in it.
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "make-artwork: cannot make %s\n", qPrintable(folder.path()));
        return 1;
    }
    Pictures pictures;
    paintKnobs(pictures);
    paintLeds(pictures);
    paintControls(pictures);
    paintKeys(pictures);
    paintPanels(pictures);
    paintSplash(pictures);
    pictures.append({"MousePointer_Cross", crossCursor()});

    // Stops at the first file that fails, leaving the files already written in place.
    for (const Picture &picture : pictures) {
        const QString path = folder.filePath(picture.name + ".png");
        if (!picture.image.save(path, "PNG")) {
            std::fprintf(stderr, "make-artwork: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    std::printf("make-artwork: %lld pictures written to %s\n", static_cast<long long>(pictures.size()),
                qPrintable(folder.path()));
    // The sheet is made only after every picture is saved; a failure here still returns 1.
    if (parser.isSet("sheet") && !contactSheet(pictures).save(parser.value("sheet"), "PNG")) {
        std::fprintf(stderr, "make-artwork: cannot write %s\n", qPrintable(parser.value("sheet")));
        return 1;
    }
    return 0;
}
