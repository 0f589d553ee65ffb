/*
 * Builds the modal about box and shows it: the system name in a larger bold font, the version and
 * the text centred, and one OK button that accepts. exec blocks until the box is closed, and the
 * stack dialog is destroyed on return.
 */
#include "ui/about_box.h"

#include "common/messages.h"
#include "ui/qt_text.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace velmo::ui {

void showAboutBox(QWidget* parent) {
    // With CustomizeWindowHint, only the title bar is shown and the frame has no close button, so
    // OK closes the box.
    QDialog box(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    box.setObjectName(QStringLiteral("TAboutBox"));
    box.setWindowTitle(qs(msg::kAboutCaption));
    auto* layout = new QVBoxLayout(&box);
    auto* name = new QLabel(qs(msg::kSystemName), &box);
    QFont font = name->font();
    font.setPointSize(font.pointSize() + 4);
    font.setBold(true);
    name->setFont(font);
    name->setAlignment(Qt::AlignCenter);
    auto* version = new QLabel(qs(msg::kVersion), &box);
    version->setAlignment(Qt::AlignCenter);
    auto* text = new QLabel(qs(msg::kAboutText), &box);
    text->setAlignment(Qt::AlignCenter);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(name);
    layout->addWidget(version);
    layout->addWidget(text);
    layout->addWidget(buttons);
    // SetFixedSize fixes the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    box.exec();
}

} // namespace velmo::ui
