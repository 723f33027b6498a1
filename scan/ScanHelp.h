// Help in the scan view: F1 (and Help in its menu) opens the user guide at the scan view's
// section, Shift+F1 (and What's This? in its menu) asks what a part is; the parts have What's
// This texts, the tables' columns header tooltips that say what they hold, and the view's own
// tooltips are filled in where it has none. The words follow a change of language.
#pragma once

class QKeyEvent;
class QMenu;
class QWidget;

// The guide's anchor of the scan view's section.
extern const char *const ScanHelpSection;

// Gives the parts of `view`, found by their object names once they are built, their texts.
void SetUpScanHelp(QWidget *view);
// F1 and Shift+F1 pressed in `view`; returns whether `event` was one of them.
bool ScanHelpKey(QWidget *view, const QKeyEvent &event);
// Help and What's This? at the end of the view's menu.
void AddScanHelpEntries(QMenu &menu, QWidget *view);
