// The game's callbacks over one device's life, called in the same order by both frameworks.
//
// Created, then reset, when the device is made; lost then reset around each reset of the device;
// lost and destroyed when it goes. A device the game refuses is kept, unusable, until it goes:
// the game may have made objects on it before refusing, and its destroyed callback releases
// them.
#pragma once

#include <string>

#include "platform/framework.h"

class DeviceLifecycle {
  public:
    // Hands the game a new device, on a lifecycle that holds none: the created callback, then the
    // reset callback. False when the game refuses either, with the framework's message for the
    // player in `failure`.
    bool Begin(Device& device, const BackBufferDesc& backBuffer, std::string& failure);
    // Before the device is reset: the lost callback, when the reset callback ran since the last.
    void Lose();
    // After the device is reset: the reset callback. False when the game refuses it, with the
    // message in `failure` (the device is unusable until a later reset is accepted), and when no
    // device is held.
    bool Reset(std::string& failure);
    // The device goes: the lost callback as Lose() calls it, then the destroyed callback when the
    // created callback ran. Afterwards the lifecycle holds no device.
    void End();

    // The game accepted the device and its last reset: frames may be drawn on it.
    bool Usable() const { return usable_; }
    // The device handed over by Begin, until End; null outside.
    Device* Held() const { return device_; }

  private:
    Device* device_ = nullptr;
    BackBufferDesc backBuffer_;
    bool destroyedOwed_ = false;  // the created callback ran
    bool lostOwed_ = false;       // the reset callback ran since the last lost callback
    bool usable_ = false;
};
