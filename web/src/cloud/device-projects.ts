// The four device-project operations the project manager uses, reached through this one adapter
// so the manager's tests can hand it recording fakes.
import {
  deleteDeviceProject,
  listDeviceProjects,
  loadDeviceProject,
  saveDeviceProject,
  type Fabric,
  type ProjectState,
  type ProjectSummary,
  type Wall,
} from '../model';

export interface DeviceProjects {
  listDeviceProjects(): ProjectSummary[] | Promise<ProjectSummary[]>;
  saveDeviceProject(name: string, wall: Wall, fabrics: Fabric[], id?: string): Promise<string>;
  loadDeviceProject(id: string): Promise<ProjectState | null>;
  deleteDeviceProject(id: string): Promise<void>;
}

export const deviceProjects: DeviceProjects = {
  listDeviceProjects,
  saveDeviceProject,
  loadDeviceProject,
  deleteDeviceProject,
};

/** Whether this build keeps named projects on the device. */
export const deviceProjectsAvailable = (): boolean => true;
