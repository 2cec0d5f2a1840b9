// Turns off Nagle's algorithm under a WebSocket: a move is one small frame,
// and waiting to bundle it with the next costs tens of milliseconds.
#pragma once

#include <QTcpSocket>
#include <QWebSocket>

inline void SetLowDelay(QWebSocket& socket) {
  // The TCP socket is the WebSocket's child; Qt offers no other way to it.
  if (auto* tcp = socket.findChild<QAbstractSocket*>()) tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}
