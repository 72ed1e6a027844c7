// The two kinds of QAction every window's menu and tool bar share: a command with its picture
// and shortcut (its text is set with the language), and a check item of the Options menus.
#pragma once

#include <QAction>
#include <QIcon>
#include <QKeySequence>

namespace plinth {

inline QAction* command(QWidget* owner, const QIcon& icon, const QKeySequence& shortcut = {}) {
    auto* action = new QAction(icon, QString(), owner);
    action->setShortcut(shortcut);
    return action;
}

inline QAction* checkItem(QWidget* owner, bool checked) {
    auto* action = new QAction(owner);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

} // namespace plinth
