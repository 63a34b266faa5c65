# Eigen is what tests and benchmarks compare the math library with; no module uses it.
# It is headers only, so a cross build takes those of the build machine, through a folder that holds nothing else.
find_path(TQ_EIGEN_INCLUDE_DIR Eigen/Dense
    PATHS /usr/include /usr/local/include PATH_SUFFIXES eigen3 NO_CMAKE_FIND_ROOT_PATH REQUIRED)

add_library(tq_eigen INTERFACE)
target_include_directories(tq_eigen SYSTEM INTERFACE ${TQ_EIGEN_INCLUDE_DIR})
