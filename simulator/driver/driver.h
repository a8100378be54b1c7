// The dialog driver: works the windows of this process from another thread, as a user would.
//
//     driver::UiThread ui;
//     auto command = ui.Start([&] { return ShowSomeDialog(ui.Window().Handle()); });
//     const driver::Window dialog = driver::WaitForWindow("Backup");
//     dialog[IDC_FOLDER].Type("Evidence");
//     driver::List(dialog[IDC_CAMERAS]).ClickRow(2);
//     dialog[IDOK].Click();
//     driver::WaitForBox().Answer(IDYES);
//     const int result = command.Result();
//
// An action returns once the window's thread has handled it and is reading messages again, be it in a box that the
// action opened. Whatever cannot be done by the deadline throws driver::Failure.
#pragma once

#include "simulator/driver/controls.h"
#include "simulator/driver/pickers.h"
#include "simulator/driver/popups.h"
#include "simulator/driver/ui_thread.h"
#include "simulator/driver/window.h"
