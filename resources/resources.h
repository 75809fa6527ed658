#pragma once
// The tool's pictures live in a static library; its resources must be registered once
// before the first picture is loaded.

void InitKorvoResources();
