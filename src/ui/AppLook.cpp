/*
 * Gives the standard widgets a dark look by choosing the Fusion style and installing one
 * application-wide palette built in darkPalette(). Colours set without a group apply to every
 * group; the disabled group is then overridden with greyer text, fields, buttons and selection.
 */
#include "ui/AppLook.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace {

QPalette darkPalette()
{
    const QColor panel(0x2E, 0x2F, 0x32);
    const QColor field(0x17, 0x18, 0x1A);
    const QColor silver(0xE4, 0xE4, 0xE2);
    const QColor dimmed(0x80, 0x80, 0x80);

    QPalette palette;
    palette.setColor(QPalette::Window, panel);
    palette.setColor(QPalette::WindowText, silver);
    palette.setColor(QPalette::Base, field);
    palette.setColor(QPalette::AlternateBase, QColor(0x22, 0x23, 0x26));
    palette.setColor(QPalette::Text, silver);
    palette.setColor(QPalette::PlaceholderText, dimmed);
    palette.setColor(QPalette::Button, QColor(0x45, 0x46, 0x4A));
    palette.setColor(QPalette::ButtonText, silver);
    palette.setColor(QPalette::BrightText, QColor(0xFF, 0x5A, 0x3C));
    palette.setColor(QPalette::Light, QColor(0x62, 0x63, 0x68));
    palette.setColor(QPalette::Midlight, QColor(0x4C, 0x4D, 0x52));
    palette.setColor(QPalette::Mid, QColor(0x26, 0x27, 0x2A));
    palette.setColor(QPalette::Dark, QColor(0x1C, 0x1D, 0x1F));
    palette.setColor(QPalette::Shadow, QColor(0x0A, 0x0A, 0x0B));
    // Selections use the shared accent orange, and HighlightedText is a near-black so that
    // selected text reads on it.
    palette.setColor(QPalette::Highlight, AppLook::Accent);
    palette.setColor(QPalette::HighlightedText, QColor(0x14, 0x10, 0x0C));
    palette.setColor(QPalette::Link, QColor(0xFF, 0xA8, 0x50));
    palette.setColor(QPalette::LinkVisited, QColor(0xE0, 0x80, 0x40));
    palette.setColor(QPalette::ToolTipBase, field);
    palette.setColor(QPalette::ToolTipText, silver);

    // Disabled text in all three text roles takes the placeholder grey, and disabled fields take
    // the panel colour so they sink into the window.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::Base, panel);
    palette.setColor(QPalette::Disabled, QPalette::Button, QColor(0x38, 0x39, 0x3C));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x5A, 0x5A, 0x5A));
    return palette;
}

}

void AppLook::apply()
{
    // Fusion paints its controls from the application palette, so the colours of darkPalette()
    // show the same on every platform.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(darkPalette());
}
