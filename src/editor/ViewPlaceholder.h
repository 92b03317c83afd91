#pragma once

#include <QWidget>

// A view of the main window whose own panel is built elsewhere (bank view,
// morpher, sound mutator): it holds the place that the view switching and
// layout give it.
class ViewPlaceholder : public QWidget {
    Q_OBJECT

public:
    ViewPlaceholder(const QString &name, const QString &title, QWidget *parent);

    bool Loaded = false;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
};
