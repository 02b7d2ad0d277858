// The four device-project operations the project manager uses, reached through this one adapter.
// They belong to the model's device storage; a build whose model does not offer them yet lists
// nothing on the device and refuses to save there, with a reason.
import * as model from '../model';
import type { Fabric, ProjectState, ProjectSummary, Wall } from '../model';

export interface DeviceProjects {
  listDeviceProjects(): ProjectSummary[] | Promise<ProjectSummary[]>;
  saveDeviceProject(name: string, wall: Wall, fabrics: Fabric[], id?: string): Promise<string>;
  loadDeviceProject(id: string): Promise<ProjectState | null>;
  deleteDeviceProject(id: string): Promise<void>;
}

const offered = model as unknown as Partial<DeviceProjects>;
const missing = () => Promise.reject(new Error('Projects cannot be kept on this device in this build'));

export const deviceProjects: DeviceProjects = {
  listDeviceProjects: () => offered.listDeviceProjects?.() ?? [],
  saveDeviceProject: (name, wall, fabrics, id) => offered.saveDeviceProject?.(name, wall, fabrics, id) ?? missing(),
  loadDeviceProject: (id) => offered.loadDeviceProject?.(id) ?? Promise.resolve(null),
  deleteDeviceProject: (id) => offered.deleteDeviceProject?.(id) ?? Promise.resolve(),
};

/** Whether this build keeps named projects on the device. */
export const deviceProjectsAvailable = (): boolean => typeof offered.saveDeviceProject === 'function';
