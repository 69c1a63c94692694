// A Qt toolkit with a temporary data root and scripted dialogs and shell, so nothing blocks.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "qt/toolkit.h"
#include "sys/temp_root.h"
#include "ui/headless.h"
#include "ui/services.h"

class ToolkitTest : public ::testing::Test {
 protected:
  // The platform's own messages start in English, whatever language a program of an earlier test
  // in this process set them to.
  ToolkitTest() : toolkit(argc, argv, {&dialogs, &shell}) { ui::setPlatformTexts({}); }

  // Shows the form and waits until its window is active, so that focus and keys work.
  QWidget* showActive(ui::Form& form) {
    form.Show();
    QWidget* w = toolkit.window(form);
    if (!w) return nullptr;
    w->activateWindow();
    return QTest::qWaitForWindowActive(w) ? w : nullptr;
  }

  sys::TempDataRoot root;
  ui::ScriptedDialogs dialogs;
  ui::RecordingShell shell;
  int argc = 0;
  char** argv = nullptr;
  qtbind::QtToolkit toolkit;
};
