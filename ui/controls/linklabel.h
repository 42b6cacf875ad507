#pragma once
// A label that works as a web link: blue text, the link pointer, and a
// clicked() signal on a left mouse click. Links are followed by mouse only:
// the label never takes the focus and has no keyboard activation.
#include <QLabel>

class QMouseEvent;

namespace quorvane {

// The text a label shows for a caption: "&&" is one "&", and a single "&"
// (an access-key mark, which no label here uses) is dropped.
QString labelText(const QString& caption);

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    // text is shown as it stands (plain text); the caller sets the font.
    explicit LinkLabel(const QString& text, QWidget* parent);
    ~LinkLabel() override;

    Q_SIGNAL void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace quorvane
