#pragma once

#include <QByteArray>
#include <QList>

namespace OSUpdateData {

// The file cut into the pieces that go out one at a time: each F0 … F7
// message on its own, and any bytes outside a message as pieces of their
// own. Joined in order the pieces give the file back unchanged.
QList<QByteArray> SplitForSending(const QByteArray &bytes);

}
