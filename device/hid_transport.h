// The board over hidapi (hidraw backend).
#pragma once

#include <memory>

#include "transport.h"

std::unique_ptr<Transport> MakeHidTransport();
