#pragma once
// A payment that an item's own flight makes when it lands (a food into the stock, a wand onto the counter).
// It is paid exactly once: at the landing, or earlier when the scene ends or the application leaves while
// the item still flies.

#include <functional>

/// The function that pays credit; call it at the landing. Calling it again, or after the scene has paid,
/// does nothing. Without a scene the credit is paid at the first call only.
std::function<void()> holdPickupCredit(std::function<void()> credit);
