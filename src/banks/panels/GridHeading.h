#pragma once

#include "banks/panels/GridSettings.h"

#include <QStringList>
#include <QWidget>

// The heading row drawn above a list grid, one heading per column of the
// grid's settings. A press on it does nothing: the lists are never sorted.
class GridHeading : public QWidget {
    Q_OBJECT

public:
    GridHeading(const QStringList &headings, const GridSettings &settings, QWidget *parent = nullptr);

    const QStringList &headings() const { return m_headings; }
    // The grid's columns changed width.
    void applySettings(const GridSettings &settings)
    {
        m_settings = settings;
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList m_headings;
    GridSettings m_settings;
};
