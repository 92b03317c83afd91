#pragma once

#include <QComboBox>

// A pop-up menu that ends a chosen row too long for its narrow box with
// "…" instead of cutting it off mid-letter; the open list shows rows whole.
class ElidedPopUp : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent *event) override;
};
