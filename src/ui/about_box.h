#pragma once

class QWidget;

namespace velmo::ui {

// The about box behind "&Info...": the system's name and version.
void showAboutBox(QWidget* parent);

} // namespace velmo::ui
