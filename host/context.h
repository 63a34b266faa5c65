#pragma once

#include <memory>
#include <vector>

#include "host/object.h"

namespace host {

/// Answers a query with whichever of its services offers that interface. It starts with the two that a module needs
/// to fetch any other: the GUID registry and the sync service.
class Context : public Object {
public:
    explicit Context(Monitor& monitor);

    template <class Service>
    Service& Provide() {
        auto service = Watcher().Make<Service>();
        services_.push_back(service);
        return *service;
    }

    void RefuseService(const Guid& guid);

private:
    HostObject Find(const Guid& guid) override;

    std::vector<std::shared_ptr<Object>> services_;
};

}  // namespace host
