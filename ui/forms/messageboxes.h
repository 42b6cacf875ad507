#pragma once
// Modal message boxes, behind a seam so tests can answer them.
#include <QString>

#include "engine/board.h"

class QWidget;

namespace quorvane {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Modal, one OK button; returns when closed. Empty title = "Quorvane".
    // description is what a screen reader reads with the box beside its
    // text; it is not shown.
    virtual void show(QWidget* parent, const QString& text, MessageIcon icon,
                      const QString& title, const QString& description) = 0;
};

// Real QMessageBox, application-modal.
class QtMessageBoxes final : public MessageBoxes {
public:
    void show(QWidget* parent, const QString& text, MessageIcon icon,
              const QString& title, const QString& description) override;
};

}  // namespace quorvane
