// Puts cameras into the module's database lists for the length of a test, as the host's set-up calls would.
#pragma once

#include "host/shared_state.h"
#include "simulator/recorder/recorder.h"

class ListedCameras
{
public:
    ListedCameras() = default;
    ListedCameras(const ListedCameras&) = delete;
    ListedCameras& operator=(const ListedCameras&) = delete;

    ~ListedCameras()
    {
        g_VideoDatabases.RemoveAll();
        g_AudioDatabases.RemoveAll();
        g_CameraLimit = 0;
    }

    void Add(sim::Recorder& recorder, int number, const sim::Camera& camera = {}) const
    {
        recorder.SetCamera(number, camera);
        g_VideoDatabases.Add(recorder.Video(number));
        g_AudioDatabases.Add(recorder.Audio(number));
    }

    void AddWithoutDatabases() const
    {
        g_VideoDatabases.Add(nullptr);
        g_AudioDatabases.Add(nullptr);
    }
};
