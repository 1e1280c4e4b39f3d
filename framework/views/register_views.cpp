/*
 * Registers the stream records of the view classes in four groups, so that a program can register
 * just the groups it needs. No group calls another: RegisterDialogs, for one, leaves TGroup,
 * TWindow and TListViewer to RegisterViews.
 */
#include "views/register_views.h"

#include "views/background.h"
#include "views/button.h"
#include "views/check_boxes.h"
#include "views/dialog.h"
#include "views/frame.h"
#include "views/group.h"
#include "views/history.h"
#include "views/inert_editors.h"
#include "views/input_line.h"
#include "views/label.h"
#include "views/list_box.h"
#include "views/multi_check_boxes.h"
#include "views/param_text.h"
#include "views/radio_buttons.h"
#include "views/scroll_bar.h"
#include "views/scroller.h"
#include "views/static_text.h"
#include "views/window.h"

void RegisterViews() {
    // The list holds pointers because an initializer list of the records themselves would copy
    // each one.
    for (const TStreamRec* rec :
         {&TView::Registration, &TFrame::Registration, &TScrollBar::Registration, &TScroller::Registration,
          &TListViewer::Registration, &TGroup::Registration, &TWindow::Registration})
        RegisterType(*rec);
}

void RegisterDialogs() {
    for (const TStreamRec* rec :
         {&TDialog::Registration, &TInputLine::Registration, &TButton::Registration, &TCluster::Registration,
          &TRadioButtons::Registration, &TCheckBoxes::Registration, &TListBox::Registration, &TStaticText::Registration,
          &TLabel::Registration, &THistory::Registration, &TParamText::Registration, &TMultiCheckBoxes::Registration})
        RegisterType(*rec);
}

void RegisterApp() { RegisterType(TBackground::Registration); }

// The editor classes registered here are the inert ones, kept apart from the dialog controls.
void RegisterEditors() {
    for (const TStreamRec* rec :
         {&TInertEditor::Registration, &TInertMemo::Registration, &TInertFileEditor::Registration,
          &TInertIndicator::Registration, &TInertEditWindow::Registration})
        RegisterType(*rec);
}
