#!/usr/bin/python3
# Drives the running game through its accessibility tree (AT-SPI over D-Bus),
# the one way in that works the same on every display server: on Wayland no
# client may send input to another.
#   atspi_game.py first-game <nickname> [screenshot folder]
# Plays the first run: adds the player, chooses him, starts 三人挖坑, answers
# the boss key's failure message, deals, plays the deal to its result by the
# hint, asks for another deal and leaves the game forfeiting it.
import os
import shutil
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# get_action_name's successor is not in the Debian 12 typelib yet.
warnings.filterwarnings("ignore", category=DeprecationWarning)

APP_NAME = "Quillan"
SHOWING = Atspi.StateType.SHOWING
ENABLED = Atspi.StateType.ENABLED


class Failed(Exception):
    pass


def log(text):
    print(text, flush=True)


def has(node, state):
    try:
        return node.get_state_set().contains(state)
    except gi.repository.GLib.Error:
        return False


def children(node):
    try:
        count = node.get_child_count()
    except gi.repository.GLib.Error:
        return []
    out = []
    for i in range(count):
        try:
            child = node.get_child_at_index(i)
        except gi.repository.GLib.Error:
            continue
        if child is not None:
            out.append(child)
    return out


def name_of(node):
    try:
        return node.get_name() or ""
    except gi.repository.GLib.Error:
        return ""


def role_of(node):
    try:
        return node.get_role_name()
    except gi.repository.GLib.Error:
        return ""


def application():
    for app in children(Atspi.get_desktop(0)):
        if name_of(app) == APP_NAME:
            return app
    return None


def wait_for(what, probe, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    raise Failed(f"no {what} within {seconds} s")


def showing_window(title):
    app = application()
    if app is None:
        return None
    for window in children(app):
        if name_of(window) == title and has(window, SHOWING):
            return window
    return None


def wait_window(title, seconds=20):
    return wait_for(f'window "{title}"', lambda: showing_window(title), seconds)


def find(node, role, name=None):
    """The first node of that role (and name) below `node`, depth first."""
    for child in children(node):
        if role_of(child) == role and (name is None or name_of(child) == name):
            return child
        below = find(child, role, name)
        if below is not None:
            return below
    return None


def control(window, role, name):
    node = find(window, role, name)
    if node is None:
        raise Failed(f'no {role} "{name}" in "{name_of(window)}"')
    return node


def usable(node):
    return has(node, SHOWING) and has(node, ENABLED)


def act(node, action="Press"):
    """Runs the named action; a menu command that opens a modal dialog
    answers only when the dialog closes, so the reply is not awaited."""
    names = [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]
    for i, name in enumerate(names):
        if name.lower() == action.lower():
            try:
                Atspi.Action.do_action(node, i)
            except gi.repository.GLib.Error as error:
                if "timed out" not in str(error).lower() and "timeout" not in str(error).lower():
                    raise
            return
    raise Failed(f'"{name_of(node)}" has no action {action}, only {names}')


def press(window, button):
    node = control(window, "push button", button)
    wait_for(f'usable button "{button}"', lambda: usable(node), 10)
    act(node)


def menu_command(window, item):
    """A menu command, once the window has enabled it (it does so when the
    operation under way has ended)."""
    node = control(window, "menu item", item)
    wait_for(f'enabled menu item "{item}"', lambda: has(node, ENABLED), 10)
    act(node)


def message_text(window):
    texts = [name_of(n) for n in children(window) if role_of(n) == "label"]
    return " ".join(t for t in texts if t)


def table_buttons(table):
    canvas = find(table, "filler")
    if canvas is None:
        raise Failed("the table has no canvas")
    return {name_of(b): b for b in children(canvas) if role_of(b) == "push button" and name_of(b)}


def screenshot(folder, name):
    """The whole output through Weston's screenshooter (Weston runs with
    --debug so that any client may take one), as folder/name."""
    if not folder:
        return
    with tempfile.TemporaryDirectory() as scratch:
        subprocess.run(["weston-screenshooter"], cwd=scratch, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        shots = sorted(os.listdir(scratch))
        if shots:
            os.makedirs(folder, exist_ok=True)
            shutil.move(os.path.join(scratch, shots[-1]), os.path.join(folder, name))


def first_game(nickname, shots):
    Atspi.set_timeout(5000, -1)
    add = wait_window("添加新玩家", 30)
    entry = control(add, "text", None)
    Atspi.EditableText.set_text_contents(entry, nickname)
    press(add, "确定")
    log(f"added {nickname}")

    chooser = wait_window("选择玩家")
    press(chooser, "确定")
    new_game = wait_window("新游戏")
    press(new_game, "三人挖坑")
    log("started 三人挖坑")

    # No system-wide key grab here: the boss key fails with its message.
    message = wait_window("消息")
    text = message_text(message)
    if "全局热键注册失败!" not in text:
        raise Failed(f'the message reads "{text}", not the boss key\'s failure')
    press(message, "确定")
    log("the boss key failed with its message")

    table = wait_window(f"Quillan - {nickname}")
    buttons = table_buttons(table)

    def wait_dealt():
        # Dealing is over once the human is asked to bid or to play.
        wait_for("the bid or play buttons after dealing",
                 lambda: any(has(buttons[b], SHOWING) for b in ("不叫", "提示", "不出")), 60)

    menu_command(table, "开局(S)")
    wait_dealt()
    log("dealt")
    screenshot(shots, "e2e-wayland-dealt.png")

    def play(button):
        # The row hides once the game has taken the press; pressing again
        # before that would land in the next turn.
        act(buttons[button])
        try:
            wait_for(f'"{button}" to be taken', lambda: not usable(buttons[button]), 10)
        except Failed:
            pass

    deadline = time.monotonic() + 300
    while not showing_window("本局得分"):
        if time.monotonic() > deadline:
            raise Failed("the deal did not reach its result")
        if usable(buttons["不叫"]):
            play("不叫")
        elif usable(buttons["提示"]):
            act(buttons["提示"])
            time.sleep(0.5)
            if usable(buttons["出牌"]):
                play("出牌")
            elif usable(buttons["不出"]):
                play("不出")
        time.sleep(0.3)
    log("the deal reached its result")
    screenshot(shots, "e2e-wayland-result.png")
    press(wait_window("本局得分"), "再玩一局")
    wait_dealt()

    menu_command(table, "退出(X)")
    warning = wait_window("警告", 10)
    press(warning, "是(Y)")
    log("left the game, forfeiting the second deal")


def main():
    if len(sys.argv) < 3 or sys.argv[1] != "first-game":
        print("usage: atspi_game.py first-game <nickname> [screenshot folder]", file=sys.stderr)
        return 2
    try:
        first_game(sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else "")
    except Failed as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
